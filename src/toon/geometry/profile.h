#pragma once

#include <span>
#include <vector>

namespace ithmoor::toon {

struct ProfilePoint {
    float radius = 0;
    float y = 0;

    friend constexpr bool operator==(const ProfilePoint&, const ProfilePoint&) = default;
};

/// The outline of something round, from the bottom up.
using Profile = std::vector<ProfilePoint>;

namespace geo {

/// Samples a Catmull-Rom spline through the points, of which there is at least one, `steps` times from each to the
/// next. No radius comes out negative.
[[nodiscard]] Profile smooth_profile(std::span<const ProfilePoint> points, int steps);

/// Linear between the points. Below the first point the first segment goes on; above the last the radius is 0.
[[nodiscard]] float radius_at(std::span<const ProfilePoint> profile, float y);

}  // namespace geo

}  // namespace ithmoor::toon
