/*
 * Turns a rotation matrix into a unit quaternion: the diagonal selects one of four formulas, and
 * the result is then rescaled to absorb rounding.
 */
#include "toon/math/quaternion.h"

#include <algorithm>
#include <cmath>

namespace ithmoor::toon {
namespace {

// Shoemake, "Animating rotation with quaternion curves" (1985): only a large component is safe to divide by.
Quat by_trace(const M3& rotation) {
    const auto& [x, y, z] = rotation.rows;
    // A positive trace puts w above a half. The identity has trace 3, so `four_w` is 4 and w is 1.
    if (const float trace = x.x + y.y + z.z; trace > 0) {
        const float four_w = 2 * std::sqrt(trace + 1);
        return {(z.y - y.z) / four_w, (x.z - z.x) / four_w, (y.x - x.y) / four_w, four_w / 4};
    }
    // Here w may be 0, as in a half turn about x: the diagonal 1, -1, -1 makes `four_x` 4 and x 1.
    if (x.x > y.y && x.x > z.z) {
        const float four_x = 2 * std::sqrt(1 + x.x - y.y - z.z);
        return {four_x / 4, (x.y + y.x) / four_x, (x.z + z.x) / four_x, (z.y - y.z) / four_x};
    }
    if (y.y > z.z) {
        const float four_y = 2 * std::sqrt(1 + y.y - x.x - z.z);
        return {(x.y + y.x) / four_y, four_y / 4, (y.z + z.y) / four_y, (x.z - z.x) / four_y};
    }
    // Ties end up here too, since the tests above are strict.
    const float four_z = 2 * std::sqrt(1 + z.z - x.x - y.y);
    return {(x.z + z.x) / four_z, (y.z + z.y) / four_z, four_z / 4, (y.x - x.y) / four_z};
}

}  // namespace

Quat Quat::of(const M3& rotation) {
    const auto [x, y, z, w] = by_trace(rotation);
    const float size = std::max(std::sqrt(x * x + y * y + z * z + w * w), NEGLIGIBLE_LENGTH);
    return {x / size, y / size, z / size, w / size};
}

}  // namespace ithmoor::toon
