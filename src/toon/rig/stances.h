#pragma once

#include "toon/rig/anim.h"
#include "toon/rig/gait.h"

// Whole poses, each of which replaces what is below it as far as its weight goes.

namespace ithmoor::toon::rig {

/// How a figure sits on the ground: its trunk leans forward a little, and its legs stretch out before it.
inline constexpr V3 GROUND_LEAN{.x = -0.08f};
[[nodiscard]] constexpr LegAngles ground_leg(const Side& side) {
    return {.hip = {.x = 1.78f, .z = side.sign * 0.16f}, .knee = {.x = -0.25f}, .foot = {.x = 0.15f}};
}

/// Where the right hand is on guard, which is also where a strike starts and ends.
[[nodiscard]] V3 guard_point(const Dims& dims);

/// Lays the guard of war and then each stance over the pose.
void blend_stances(Pose& pose, const Anim& anim, const Gait& gait);

}  // namespace ithmoor::toon::rig
