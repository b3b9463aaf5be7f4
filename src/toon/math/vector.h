#pragma once

#include <cmath>

// Characters are built in metres and radians, in single precision. y is up and the ground is y = 0. A figure faces -z,
// so its own left is at -x.

namespace ithmoor::toon {

/// A point or a direction.
struct V3 {
    float x = 0;
    float y = 0;
    float z = 0;

    [[nodiscard]] static constexpr V3 all(float value) { return {value, value, value}; }

    friend constexpr bool operator==(const V3&, const V3&) = default;
};

inline constexpr V3 UP{0, 1, 0};
inline constexpr V3 DOWN{0, -1, 0};
inline constexpr V3 FORWARD{0, 0, -1};

/// A vector no longer than this has no direction.
inline constexpr float NEGLIGIBLE_LENGTH = 1e-12f;

[[nodiscard]] constexpr V3 operator-(V3 v) { return {-v.x, -v.y, -v.z}; }
[[nodiscard]] constexpr V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
[[nodiscard]] constexpr V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
[[nodiscard]] constexpr V3 operator*(V3 v, float factor) { return {v.x * factor, v.y * factor, v.z * factor}; }
[[nodiscard]] constexpr V3 operator*(float factor, V3 v) { return v * factor; }
[[nodiscard]] constexpr V3 operator/(V3 v, float divisor) { return {v.x / divisor, v.y / divisor, v.z / divisor}; }

/// Component by component.
[[nodiscard]] constexpr V3 operator*(V3 a, V3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

constexpr V3& operator+=(V3& a, V3 b) { return a = a + b; }
constexpr V3& operator-=(V3& a, V3 b) { return a = a - b; }

[[nodiscard]] constexpr float dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

/// Right-handed.
[[nodiscard]] constexpr V3 cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

[[nodiscard]] inline float length(V3 v) { return std::sqrt(dot(v, v)); }

/// The unit vector along `v`, or `fallback` when it has no direction.
[[nodiscard]] inline V3 normalised(V3 v, V3 fallback = UP) {
    const float size = length(v);
    return size > NEGLIGIBLE_LENGTH ? v / size : fallback;
}

/// `a` at 0 and `b` at 1; `t` is not clamped.
[[nodiscard]] constexpr V3 lerp(V3 a, V3 b, float t) { return a + (b - a) * t; }

/// Points to the side that the triangle faces, and is twice as long as its area.
[[nodiscard]] constexpr V3 area_vector(V3 a, V3 b, V3 c) { return cross(b - a, c - a); }

}  // namespace ithmoor::toon
