/*
 * Moves values between the host's `Value` and the raw layouts that the library works on.
 * `lend_raw` builds a raw value and marks its handle as lent, `read_raw` copies one back out, and
 * `destroy_raw` checks one and ends it. Handles that are still marked when
 * `require_no_lent_values` runs count as leaks, except for elements that have gone into a
 * container.
 */
#include "host/raw_value.h"

#include "host/object_table.h"

namespace ithmoor::host {
namespace {

/// A packed array is sixteen bytes. The handle takes the second half, so that too small a wrapper is overrun.
struct RawPackedArray {
    std::uint64_t unused = 0;
    Handle handle;
};

void require_value(Type type, const void* pointer) {
    if (!pointer) violation("a null pointer was passed as", type_name(type));
}

void take_back(const Value& value) {
    if (const Handle* const handle = value.handle()) handle->set_lent(false);
}

/// What the library has moved into a container is no longer its to destroy.
void take_back_elements(Type type, const void* content) {
    if (type == Type::Array) {
        for (const Value& element : *static_cast<const Array*>(content)) take_back(element);
    } else if (type == Type::Dictionary) {
        for (const auto& [key, value] : *static_cast<const Dictionary*>(content)) take_back(value);
    } else if (type == Type::PackedStringArray) {
        for (const Handle& element : *static_cast<const StringHandles*>(content)) element.set_lent(false);
    }
}

}  // namespace

Handle& handle_at(Type type, const void* live) {
    require_value(type, live);
    void* const value = const_cast<void*>(live);
    return is_packed_array(type) ? static_cast<RawPackedArray*>(value)->handle : *static_cast<Handle*>(value);
}

const Value& variant_at(const void* live) {
    require(live, "a null pointer was passed as a Variant");
    const Value& variant = *static_cast<const Value*>(live);
    // Has to precede the look at the content below, which relies on this type.
    require(static_cast<std::uint32_t>(variant.type()) < TYPE_NUMBER_COUNT,
            "something was passed as a Variant that is none");
    if (const Handle* const handle = variant.handle()) (void)handle->content(variant.type());
    return variant;
}

Value read_raw(Type type, const void* live) {
    if (type == Type::Nil) return variant_at(live);
    if (is_opaque(type)) return Value(Handle(type, handle_at(type, live).content(type)));
    require_value(type, live);
    if (type == Type::Object) {
        const void* const pointer = *static_cast<void* const*>(live);
        // A null pointer gives an object value with id 0, not nil. For a live object the new value
        // counts as a reference.
        return object_value(pointer ? object_at(pointer).id : 0);
    }
    Value value;
    visit_content_type(type, [&]<class Content>(std::type_identity<Content>) {
        // The lambda is compiled for each content type, so the copy has to vanish for those that
        // cannot be copied as plain bytes.
        if constexpr (std::is_trivially_copyable_v<Content>) value = *static_cast<const Content*>(live);
    });
    return value;
}

// The mark goes on the handle built in `raw`, not on the one inside `value`. For an object no
// reference is added, so the caller has to keep it alive by other means.
void lend_raw(Type type, void* raw, Value value) {
    require_value(type, raw);
    if (type == Type::Nil) {
        if (const Handle* const handle = (new (raw) Value(std::move(value)))->handle()) handle->set_lent(true);
    } else if (type == Type::Object) {
        *static_cast<void**>(raw) = pointer_to(object_id_of(value));
    } else if (is_packed_array(type)) {
        (new (raw) RawPackedArray{.handle = *value.handle()})->handle.set_lent(true);
    } else if (is_opaque(type)) {
        (new (raw) Handle(*value.handle()))->set_lent(true);
    } else {
        visit_content_type(type, [&]<class Content>(std::type_identity<Content>) {
            if constexpr (std::is_trivially_copyable_v<Content>) new (raw) Content(value.as<Content>());
        });
    }
}

void destroy_raw(Type type, void* live) {
    // The bytes stay as they are, so that a second destruction is caught.
    if (type == Type::Nil) variant_at(live).~Value();
    // Objects and plain values own nothing in their raw form, so there is nothing to end.
    if (!is_opaque(type)) return;
    Handle& handle = handle_at(type, live);
    // An empty handle is accepted for the other opaque types, but not for a Dictionary.
    require(handle || type != Type::Dictionary, "an all-zero Dictionary was destroyed");
    if (handle) (void)handle.content(type);
    handle.~Handle();
}

void require_no_lent_values() {
    // Has to come before the search: an element that was lent and then moved into an Array still
    // carries its mark and would be reported as leaked.
    Handle::for_each_content(take_back_elements);
    if (const std::optional<Type> type = Handle::find_lent()) violation("the library leaked a value", type_name(*type));
}

}  // namespace ithmoor::host
