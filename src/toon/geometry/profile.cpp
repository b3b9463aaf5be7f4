/*
 * Smooths an outline given as radius and height pairs, and looks up the radius of such an outline
 * at a height. The lookup takes the first segment whose upper end reaches the height, so it needs
 * points in rising order of y.
 */
#include "toon/geometry/profile.h"

#include <algorithm>

#include "toon/math/scalar.h"

namespace ithmoor::toon::geo {
namespace {

// Gives `from` at t = 0 and `to` at t = 1; the outer two values only shape the slope.
float catmull_rom(float before, float from, float to, float after, float t) {
    return 0.5f * (2 * from + (to - before) * t + (2 * before - 5 * from + 4 * to - after) * (t * t) +
                   (3 * from - before - 3 * to + after) * (t * t * t));
}

}  // namespace

Profile smooth_profile(std::span<const ProfilePoint> points, int steps) {
    const std::size_t last = points.size() - 1;
    Profile profile;
    profile.reserve(last * steps + 1);
    for (std::size_t segment = 0; segment < last; ++segment) {
        // At either end of the outline the end point stands in for its missing neighbour.
        const ProfilePoint& before = points[segment == 0 ? 0 : segment - 1];
        const ProfilePoint& from = points[segment];
        const ProfilePoint& to = points[segment + 1];
        const ProfilePoint& after = points[std::min(segment + 2, last)];
        for (int step = 0; step < steps; ++step) {
            const float t = fraction(step, steps);
            profile.push_back({std::max(catmull_rom(before.radius, from.radius, to.radius, after.radius, t), 0.0f),
                               catmull_rom(before.y, from.y, to.y, after.y, t)});
        }
    }
    // Each segment stops short of its end, which the next one supplies, so the last point is added
    // here: 3 points at 4 steps give 9.
    profile.push_back(points[last]);
    return profile;
}

float radius_at(std::span<const ProfilePoint> profile, float y) {
    for (std::size_t at = 1; at < profile.size(); ++at) {
        const ProfilePoint& below = profile[at - 1];
        const ProfilePoint& above = profile[at];
        if (y <= above.y) {
            // Halfway between radii 0.2 and 0.4 this gives 0.3. The lower bound avoids a division
            // by zero on a level segment.
            return below.radius + (y - below.y) * (above.radius - below.radius) / std::max(above.y - below.y, 1e-6f);
        }
    }
    return 0;
}

}  // namespace ithmoor::toon::geo
