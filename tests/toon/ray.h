#pragma once

#include <cmath>
#include <optional>

#include "toon/math/vector.h"

namespace ithmoor::toon {

/// How far along a ray from `origin` going `direction` it meets the triangle `a`, `b`, `c`, either side up; none where
/// it misses it, grazes it edge on, or would have to go backwards.
inline std::optional<float> ray_meets(V3 origin, V3 direction, V3 a, V3 b, V3 c) {
    const V3 ab = b - a;
    const V3 ac = c - a;
    const V3 p = cross(direction, ac);
    const float det = dot(ab, p);
    if (std::abs(det) < 1e-12f) return std::nullopt;
    const V3 t = origin - a;
    const float u = dot(t, p) / det;
    if (u < 0 || u > 1) return std::nullopt;
    const V3 q = cross(t, ab);
    const float v = dot(direction, q) / det;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float distance = dot(ac, q) / det;
    if (distance <= 0) return std::nullopt;
    return distance;
}

}  // namespace ithmoor::toon
