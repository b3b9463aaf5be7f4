#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The host shares no declaration with the library's engine layer, so that a slip on either side shows.

namespace ithmoor::host {

// clang-format off
enum class Type : std::int32_t {
    Nil = 0, Bool = 1, Int = 2, Float = 3, String = 4,
    Vector2 = 5, Vector2i = 6, Rect2 = 7, Vector3 = 9, Vector3i = 10,
    Quaternion = 15, Aabb = 16, Transform3D = 18, Color = 20,
    StringName = 21, NodePath = 22, Object = 24, Dictionary = 27, Array = 28,
    PackedInt32Array = 30, PackedFloat32Array = 32, PackedStringArray = 34,
    PackedVector2Array = 35, PackedVector3Array = 36, PackedColorArray = 37,
};
// clang-format on

inline constexpr int TYPE_NUMBER_COUNT = 38;

/// As scripts spell it; empty for a number that is none of the above.
[[nodiscard]] std::string_view type_name(Type type);

[[nodiscard]] constexpr bool is_packed_array(Type type) { return type >= Type::PackedInt32Array; }

/// Whether an argument of one type is accepted for a parameter of another.
[[nodiscard]] bool converts_strictly(Type from, Type to);

struct Vector2 {
    float x = 0, y = 0;
    bool operator==(const Vector2&) const = default;
};

struct Vector2i {
    std::int32_t x = 0, y = 0;
    bool operator==(const Vector2i&) const = default;
};

struct Rect2 {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect2&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vector3&) const = default;
};

struct Vector3i {
    std::int32_t x = 0, y = 0, z = 0;
    bool operator==(const Vector3i&) const = default;
};

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    bool operator==(const Quaternion&) const = default;
};

struct Aabb {
    Vector3 position, size;
    bool operator==(const Aabb&) const = default;
};

struct Transform3D {
    std::array<Vector3, 3> rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Vector3 origin;
    bool operator==(const Transform3D&) const = default;
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
};

struct StringName {
    std::string text;
    bool operator==(const StringName&) const = default;
};

struct NodePath {
    std::string text;
    bool operator==(const NodePath&) const = default;
};

}  // namespace ithmoor::host
