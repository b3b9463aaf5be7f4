/*
 * Builds rotations from angles, axes or pairs of unit vectors, and inverts linear and affine maps.
 * The affine inverse is derived from the inverse transpose, so both share one test for singular
 * maps.
 */
#include "toon/math/transform.h"

#include <cmath>

#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

// A determinant grows with the cube of a uniform scale, so scales below about 0.0001 count as
// singular.
constexpr float SINGULAR_DETERMINANT = 1e-12f;
constexpr float PARALLEL_COSINE = 0.999999f;

// For a unit vector, the branch keeps the result's length well above zero before it is normalised:
// at least 0.9 on the first side and about 0.43 on the second.
V3 some_perpendicular(V3 v) { return normalised(std::abs(v.x) > 0.9f ? V3{v.z, 0, -v.x} : V3{0, -v.z, v.y}); }

}  // namespace

M3 M3::about_x(float angle) {
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return from_rows({1, 0, 0}, {0, cos, -sin}, {0, sin, cos});
}

// A positive angle turns `FORWARD` towards -x, a figure's own left.
M3 M3::about_y(float angle) {
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return from_rows({cos, 0, sin}, {0, 1, 0}, {-sin, 0, cos});
}

M3 M3::about_z(float angle) {
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return from_rows({cos, -sin, 0}, {sin, cos, 0}, {0, 0, 1});
}

// Rodrigues' rotation formula.
M3 M3::about(V3 unit_axis, float angle) {
    const auto [x, y, z] = unit_axis;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    const float versine = 1 - cos;
    return from_rows({versine * x * x + cos, versine * x * y - sin * z, versine * x * z + sin * y},
                     {versine * x * y + sin * z, versine * y * y + cos, versine * y * z - sin * x},
                     {versine * x * z - sin * y, versine * y * z + sin * x, versine * z * z + cos});
}

M3 M3::rot(float x, float y, float z) { return about_x(x) * about_y(y) * about_z(z); }

M3 M3::from_unit_vectors(V3 from, V3 to) {
    const float cosine = dot(from, to);
    // Near either limit the cross product is too short to give a reliable axis. Turns under about
    // 0.0014 radians become the identity.
    if (cosine > PARALLEL_COSINE) return {};
    if (cosine < -PARALLEL_COSINE) return about(some_perpendicular(from), PI);
    return about(normalised(cross(from, to)), std::acos(cosine));
}

std::optional<M3> M3::inverse_transpose() const {
    const float volume = determinant();
    if (std::abs(volume) < SINGULAR_DETERMINANT) return std::nullopt;
    const auto& [x, y, z] = rows;
    // Cross products of the rows are the cofactors: a scale of 2 along x has volume 2 and gives 1
    // / 2 there.
    return from_rows(cross(y, z) / volume, cross(z, x) / volume, cross(x, y) / volume);
}

M4 M4::inverse() const {
    const M3 undone = basis.inverse_transpose().value_or(M3{}).transposed();
    // Undoing p' = B p + o gives p = B⁻¹ p' - B⁻¹ o, hence the negated, mapped origin.
    return {undone, -(undone * origin)};
}

}  // namespace ithmoor::toon
