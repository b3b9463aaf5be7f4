#pragma once

#include "toon/body/dims.h"
#include "toon/rig/pose.h"

namespace ithmoor::toon::rig {

/// As `down` goes from 0 to 1 the figure sinks to its knees, tips over backwards and stretches out on the ground.
void collapse(Pose& pose, const Dims& dims, float down);

}  // namespace ithmoor::toon::rig
