#pragma once

#include <cstddef>

#include "host/content.h"

// Values as the library holds them: in the layout of their own type, not in a Variant. Nil stands for a Variant.

namespace ithmoor::host {

/// Room for a value of any type.
struct RawStorage {
    alignas(8) std::byte bytes[sizeof(Transform3D)];
};

[[nodiscard]] constexpr bool is_opaque(Type type) {
    return type == Type::String || type == Type::StringName || type >= Type::Dictionary;
}

/// The handle inside a live opaque value.
[[nodiscard]] Handle& handle_at(Type type, const void* live);

template <class Content>
[[nodiscard]] Content& content_at(const void* live) {
    return content_of<Content>(handle_at(type_of<Content>, live));
}

/// A Variant that the library passes, after checking that it is one.
[[nodiscard]] const Value& variant_at(const void* live);

/// A copy of a live value. An object is owned by the copy too.
[[nodiscard]] Value read_raw(Type type, const void* live);

/// Constructs a value that the library has to destroy, unless `destroy_raw` does. An object is only pointed to.
void lend_raw(Type type, void* raw, Value value);

void destroy_raw(Type type, void* live);

/// Fails if the library still owes the destruction of any value.
void require_no_lent_values();

}  // namespace ithmoor::host
