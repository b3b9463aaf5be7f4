#pragma once

#include <array>
#include <cstdint>

// The engine's value types by number, and those of them that are plain data, laid out as in a single-precision engine.

namespace ithmoor::engine {

enum class Type : std::int32_t {
    Nil = 0,
    Bool = 1,
    Int = 2,
    Float = 3,
    String = 4,
    Vector2 = 5,
    Rect2 = 7,
    Vector3 = 9,
    Quaternion = 15,
    Aabb = 16,
    Transform3D = 18,
    Color = 20,
    StringName = 21,
    Object = 24,
    Dictionary = 27,
    Array = 28,
    PackedInt32Array = 30,
    PackedFloat32Array = 32,
    PackedStringArray = 34,
    PackedVector2Array = 35,
    PackedVector3Array = 36,
    PackedColorArray = 37,
};

/// The engine type whose layout `T` has. The engine's int is always 64 bits wide and its float always a double.
template <class T>
inline constexpr Type type_of = T::TYPE;
template <>
inline constexpr Type type_of<bool> = Type::Bool;
template <>
inline constexpr Type type_of<std::int64_t> = Type::Int;
template <>
inline constexpr Type type_of<double> = Type::Float;

struct Vector2 {
    static constexpr Type TYPE = Type::Vector2;
    float x = 0, y = 0;
};

struct Rect2 {
    static constexpr Type TYPE = Type::Rect2;
    Vector2 position, size;
};

struct Vector3 {
    static constexpr Type TYPE = Type::Vector3;
    float x = 0, y = 0, z = 0;
};

struct Quaternion {
    static constexpr Type TYPE = Type::Quaternion;
    float x = 0, y = 0, z = 0, w = 1;
};

struct Aabb {
    static constexpr Type TYPE = Type::Aabb;
    Vector3 position, size;
};

/// The identity unless told otherwise, so `{.origin = offset}` is a translation.
struct Transform3D {
    static constexpr Type TYPE = Type::Transform3D;
    std::array<Vector3, 3> basis_rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Vector3 origin;
};

struct Color {
    static constexpr Type TYPE = Type::Color;
    float r = 0, g = 0, b = 0, a = 1;
};

static_assert(sizeof(bool) == 1 && sizeof(Vector3) == 12 && sizeof(Transform3D) == 48);

}  // namespace ithmoor::engine
