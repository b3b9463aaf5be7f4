#pragma once

#include <array>

#include "toon/body/dims.h"
#include "toon/geometry/profile.h"
#include "toon/geometry/quality.h"
#include "toon/math/vector.h"

namespace ithmoor::toon {

/// The trunk's outline from the front, before its bulges.
struct Torso {
    Profile profile;
    Dims dims;

    /// From the crotch up to the base of the neck, closed at both ends.
    [[nodiscard]] static std::array<ProfilePoint, 12> control_points(const Dims& dims);

    /// With `steps` samples from each control point to the next.
    [[nodiscard]] static Torso of(const Dims& dims, int steps);

    /// As the bare body is lathed at a level: a ring at each point of its profile, flat between them.
    [[nodiscard]] static Torso lathed(const Dims& dims, const Quality& quality) {
        return of(dims, quality.pick(2, 1, 1));
    }

    /// How many corners each of those rings has.
    [[nodiscard]] static int segments(const Quality& quality) { return quality.count(12, 9, 6); }

    /// The half width at a height; 0 above the neck's base.
    [[nodiscard]] float radius_at(float y) const { return geo::radius_at(profile, y); }
};

/// The bare neck: a tube on the neck's axis from up inside the head down into the shoulders, flaring towards its foot.
struct Neck {
    [[nodiscard]] static constexpr float top(const Dims& dims) { return dims.neck_y + 0.03f; }
    [[nodiscard]] static constexpr float foot(const Dims& dims) { return dims.shoulder_y - 0.02f; }

    /// From its top (0) to its foot (1).
    [[nodiscard]] static constexpr float radius(const Dims& dims, float t) { return dims.neck_r * (1 + 0.15f * t); }

    /// At a height; beyond its ends, that of the nearer end.
    [[nodiscard]] static float radius_at(const Dims& dims, float y);

    /// How many corners its rings have.
    [[nodiscard]] static int segments(const Quality& quality) { return quality.count(8, 6, 6); }
};

/// How much the trunk swells at one height, as factors of its plain elliptical section. The body and all that is worn
/// over it swell alike, so that nothing pokes through.
struct Bulges {
    float side = 1;   ///< The flanks.
    float front = 1;  ///< Belly and chest.
    float back = 1;   ///< The seat.

    [[nodiscard]] static Bulges at(const Dims& dims, float y);

    /// The factor for the half of the body that `z` lies in.
    [[nodiscard]] constexpr float depth(float z) const { return z < 0 ? front : back; }
};

/// A point of a plain ring round the trunk, moved out by the bulges at its height.
[[nodiscard]] V3 bulged(const Dims& dims, V3 point);

}  // namespace ithmoor::toon
