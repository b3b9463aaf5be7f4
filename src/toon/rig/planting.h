#pragma once

#include "toon/rig/anim.h"

namespace ithmoor::toon::rig {

/// Lifts a standing body whose legs would reach into the ground, and draws a crouching one down onto it. A plain walk
/// keeps its bounce.
void plant_feet(Pose& pose, Anim& anim, float dt);

}  // namespace ithmoor::toon::rig
