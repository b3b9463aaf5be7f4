/*
 * Finds engine methods by class, name and signature hash, and calls them through handles that are
 * checked both at look-up and at each use.
 */
#include "engine/method_bind.h"

#include "engine/fault.h"

namespace ithmoor::engine {

MethodBind::MethodBind(std::string_view class_name, std::string_view method, std::int64_t signature_hash) {
    const StringName owner(class_name);
    const StringName name(method);
    handle_ = required(abi::api.classdb_get_method_bind(&owner, &name, signature_hash), method);
}

void MethodBind::call_with_variants(void* object, std::span<const void* const> variants) const {
    Variant result;
    abi::CallError error;
    abi::api.object_method_bind_call(handle(), object, variants.data(), std::ssize(variants), &result, &error);
}

// A default-made bind holds null, so the check belongs here, before the engine sees the handle.
const void* MethodBind::handle() const { return required(handle_, "this class at the present level"); }

}  // namespace ithmoor::engine
