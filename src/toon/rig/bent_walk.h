#pragma once

#include "toon/rig/anim.h"
#include "toon/rig/gait.h"

namespace ithmoor::toon::rig {

/// Creeping with the hands held out. Unlike the upright walk it places the feet and solves the legs for them, so that a
/// planted foot keeps still on the ground.
[[nodiscard]] Pose bent_walk_pose(const Anim& anim, const Gait& gait);

}  // namespace ithmoor::toon::rig
