#pragma once

#include <type_traits>
#include <vector>

#include "host/value.h"
#include "host/violation.h"

// How the host itself gets at what is inside values.

namespace ithmoor::host {

/// The content of a PackedStringArray: the library reads and writes its elements as live Strings.
using StringHandles = std::vector<Handle>;

template <>
inline constexpr Type type_of<StringHandles> = Type::PackedStringArray;

template <class Content>
Content& content_of(const Handle& handle) {
    return *static_cast<Content*>(handle.content(type_of<Content>).get());
}

template <class Content>
Handle make_handle(Content content) {
    return Handle(type_of<Content>, std::make_shared<Content>(std::move(content)));
}

template <class... Contents, class Visit>
bool visit_if_among(Type type, Visit& visit) {
    return ((type == type_of<Contents> && (visit(std::type_identity<Contents>{}), true)) || ...);
}

/// Calls `visit(std::type_identity<Content>{})` for an Array or a packed array.
template <class Visit>
bool visit_if_sequence(Type type, Visit visit) {
    return visit_if_among<Array, PackedInt32Array, PackedFloat32Array, StringHandles, PackedVector2Array,
                          PackedVector3Array, PackedColorArray>(type, visit);
}

/// The same for every type but nil and Object.
template <class Visit>
void visit_content_type(Type type, Visit visit) {
    const bool found =
        visit_if_among<std::int64_t, double, bool, std::string, StringName, Vector3, Dictionary, Vector2, Rect2,
                       Quaternion, Color, Aabb, Transform3D, Vector2i, Vector3i, NodePath>(type, visit) ||
        visit_if_sequence(type, visit);
    require(found, "a value has a type without content");
}

/// The value under a key, or null. A String and a StringName of the same text find each other.
[[nodiscard]] Value* find_entry(Dictionary& dictionary, const Value& key);

/// The same, but a missing key is inserted with nil.
[[nodiscard]] Value& entry_for(Dictionary& dictionary, const Value& key);

/// What a variable of this type holds before it is assigned.
[[nodiscard]] Value default_value(Type type);

/// The engine's lenient conversion; the default value where it has none.
[[nodiscard]] Value convert(const Value& value, Type type);

}  // namespace ithmoor::host
