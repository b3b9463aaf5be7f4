/*
 * Ties the lifetime of a part to its engine object, and lets handlers call back into a part during
 * a signal.
 */
#include "engine/instance.h"

namespace ithmoor::engine {

void* Instance::attach(std::unique_ptr<Instance> part, std::string_view class_name, Object object) {
    part->object_ = object;
    part->class_name_ = class_name;
    const StringName name(class_name);
    // From here the engine holds the pointer, so `release` below must give up ownership.
    abi::api.object_set_instance(object.handle(), &name, part.get());
    return part.release();
}

void Instance::detach(void* instance) noexcept {
    auto* const part = static_cast<Instance*>(instance);
    if (!part) return;
    part->object_ = Object();
    // Otherwise the last `Hold` deletes the part, once it sees the emptied `object_`.
    if (part->running_methods_ == 0) delete part;
}

void Instance::emit_without_hold(std::span<const void* const> variants) {
    // With no holders recorded, a handler's call passes the conflict check in `Hold`.
    const int holders = std::exchange(holders_, 0);
    object_.emit_signal(variants);
    holders_ = holders;
}

Object create_object(std::unique_ptr<Instance> part, std::string_view class_name, std::string_view base_name,
                     bool post_initialise) {
    const Object object = Object::construct(base_name);
    Instance::attach(std::move(part), class_name, object);
    if (post_initialise) object.post_initialise();
    return object;
}

}  // namespace ithmoor::engine
