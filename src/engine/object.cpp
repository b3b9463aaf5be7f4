/*
 * Gives object handles and counted references their behaviour by calling engine methods through
 * one shared table. `look_up_core_classes` has to fill that table first, since a call through an
 * empty bind is a fault.
 */
#include "engine/object.h"

#include "engine/fault.h"
#include "engine/method_bind.h"

namespace ithmoor::engine {
namespace {

constexpr std::int64_t NOTIFICATION_POST_INITIALISE = 0;

struct CoreMethods {
    MethodBind notification, emit_signal, is_class;
    MethodBind init_ref, reference, unreference, get_reference_count;
};

constinit CoreMethods methods;

}  // namespace

void look_up_core_classes() {
    methods = {
        .notification{"Object", "notification", 4023243586},
        .emit_signal{"Object", "emit_signal", 4047867050},
        .is_class{"Object", "is_class", 3927539163},
        .init_ref{"RefCounted", "init_ref", 2240911060},
        .reference{"RefCounted", "reference", 2240911060},
        .unreference{"RefCounted", "unreference", 2240911060},
        .get_reference_count{"RefCounted", "get_reference_count", 3905245786},
    };
}

Object Object::construct(std::string_view class_name) {
    return Object(required(abi::api.classdb_construct_object2(&constant_name(class_name)), class_name));
}

// Goes by instance id and not by the stored pointer, because an id can be looked up after its
// object is freed. Zero means no object.
Object Object::held_by(const Variant& variant) {
    const std::uint64_t id = abi::api.variant_get_object_instance_id(&variant);
    return id == 0 ? Object() : with_id(id);
}

bool Object::is_class(std::string_view class_name) const {
    return methods.is_class.call<bool>(handle_, String(class_name));
}

void Object::post_initialise() const {
    constexpr bool reversed = false;
    methods.notification.call(handle_, NOTIFICATION_POST_INITIALISE, reversed);
}

void Object::emit_signal(std::span<const void* const> variants) const {
    methods.emit_signal.call_with_variants(handle_, variants);
}

// `init_ref` itself takes the first reference, so no `reference` call follows. The object must not
// be null.
Ref::Ref(Object unowned) : Object(unowned) { methods.init_ref.call<bool>(handle_); }

Ref::Ref(const Ref& other) : Object(other) {
    if (handle_) methods.reference.call<bool>(handle_);
}

// `unreference` is true only for the last owner, who must destroy the object: of two owners, the
// first gets false and the second true. A moved-from reference is null and skips both.
Ref::~Ref() {
    if (handle_ && methods.unreference.call<bool>(handle_)) abi::api.object_destroy(handle_);
}

std::int64_t Ref::reference_count() const { return methods.get_reference_count.call<std::int64_t>(handle_); }

}  // namespace ithmoor::engine
