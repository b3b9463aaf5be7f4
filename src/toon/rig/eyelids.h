#pragma once

#include "toon/rig/anim.h"

namespace ithmoor::toon::rig {

/// Closes the pose's lids as far as the face, the mood and a blink ask, and schedules the next blink when one is over.
/// Without `life` there are single blinks and no moods.
void move_eyelids(Pose& pose, Anim& anim, bool life);

}  // namespace ithmoor::toon::rig
