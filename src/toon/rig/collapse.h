#pragma once

#include "toon/rig/anim.h"
#include "toon/rig/pose.h"

namespace ithmoor::toon::rig {

/// As the character's `down` goes from 0 to 1 the figure sinks to its knees, tips over backwards and stretches out on
/// the ground, on whatever stands out most behind it.
void collapse(Pose& pose, const Anim& anim);

/// The way to the ground, in each bone's space at rest, once the figure lies fully down. Cloth and gear hang as at
/// rest.
[[nodiscard]] PerBone<V3> lying_downwards();

}  // namespace ithmoor::toon::rig
