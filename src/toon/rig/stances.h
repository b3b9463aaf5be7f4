#pragma once

#include "toon/rig/anim.h"
#include "toon/rig/gait.h"

// Whole poses, each of which replaces what is below it as far as its weight goes.

namespace ithmoor::toon::rig {

/// Where the right hand is on guard, which is also where a strike starts and ends.
[[nodiscard]] V3 guard_point(const Dims& dims);

/// Lays the guard of war and then each stance over the pose.
void blend_stances(Pose& pose, const Anim& anim, const Gait& gait);

}  // namespace ithmoor::toon::rig
