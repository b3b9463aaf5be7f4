#pragma once

#include <array>
#include <optional>

#include "toon/math/vector.h"

namespace ithmoor::toon {

/// A linear map that acts on column vectors; the identity by default.
struct M3 {
    std::array<V3, 3> rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    [[nodiscard]] static constexpr M3 from_rows(V3 x, V3 y, V3 z) { return {{x, y, z}}; }

    [[nodiscard]] static M3 about_x(float angle);
    [[nodiscard]] static M3 about_y(float angle);
    [[nodiscard]] static M3 about_z(float angle);
    [[nodiscard]] static M3 about(V3 unit_axis, float angle);

    /// Turns about z first, then about y, then about x, all three axes fixed.
    [[nodiscard]] static M3 rot(float x, float y, float z);

    /// The shortest turn that takes one unit vector to another; some half turn if they are opposite.
    [[nodiscard]] static M3 from_unit_vectors(V3 from, V3 to);

    [[nodiscard]] constexpr M3 transposed() const {
        const auto& [x, y, z] = rows;
        return from_rows({x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z});
    }

    /// Negative for a map that mirrors.
    [[nodiscard]] constexpr float determinant() const { return dot(rows[0], cross(rows[1], rows[2])); }

    /// The map that keeps normals perpendicular to a surface moved by this one; none if this one is singular.
    [[nodiscard]] std::optional<M3> inverse_transpose() const;

    friend constexpr bool operator==(const M3&, const M3&) = default;
};

[[nodiscard]] constexpr V3 operator*(const M3& m, V3 v) {
    return {dot(m.rows[0], v), dot(m.rows[1], v), dot(m.rows[2], v)};
}

/// First `b`, then `a`.
[[nodiscard]] constexpr M3 operator*(const M3& a, const M3& b) {
    const M3 columns = b.transposed();
    return M3::from_rows(columns * a.rows[0], columns * a.rows[1], columns * a.rows[2]);
}

/// An affine map; the identity by default.
struct M4 {
    M3 basis;
    V3 origin;

    /// A singular basis counts as the identity.
    [[nodiscard]] M4 inverse() const;

    friend constexpr bool operator==(const M4&, const M4&) = default;
};

[[nodiscard]] constexpr V3 operator*(const M4& m, V3 point) { return m.basis * point + m.origin; }

/// First `b`, then `a`.
[[nodiscard]] constexpr M4 operator*(const M4& a, const M4& b) { return {a.basis * b.basis, a * b.origin}; }

/// Where a mesh part goes: it is scaled, then turned by the basis, then moved to the origin.
struct Place {
    V3 origin;
    M3 basis;
    V3 scale = V3::all(1);

    /// The same place with its basis replaced by `M3::rot`.
    [[nodiscard]] Place rot(float x, float y, float z) const { return {origin, M3::rot(x, y, z), scale}; }

    [[nodiscard]] constexpr M4 transform() const {
        return {M3::from_rows(basis.rows[0] * scale, basis.rows[1] * scale, basis.rows[2] * scale), origin};
    }
};

}  // namespace ithmoor::toon
