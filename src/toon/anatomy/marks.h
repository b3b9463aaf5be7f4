#pragma once

#include "toon/anatomy/anatomy.h"

namespace ithmoor::toon {

/// Draws the freckles or the scar, and the age lines, that the look has, all below `under_eyes`: the height, relative
/// to the head joint, below which nothing of the eyes reaches, whether the lids are open or closed.
void add_marks(const Anatomy& anatomy, float under_eyes);

}  // namespace ithmoor::toon
