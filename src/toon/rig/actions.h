#pragma once

#include "toon/rig/anim.h"

// What a character does for a moment, on top of whatever pose it has.

namespace ithmoor::toon::rig {

/// Adds the jump, the cast, the strike and the flinch, as far as each is going on.
void add_actions(Pose& pose, const Anim& anim);

/// From 0 to 1: how deep the knees give under a landing.
[[nodiscard]] float landing_squash(const Anim& anim);

/// Where a drawn sword points, in the body bone's space; a unit vector.
[[nodiscard]] V3 blade_direction(const Anim& anim);

}  // namespace ithmoor::toon::rig
