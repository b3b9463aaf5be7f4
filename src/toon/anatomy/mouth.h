#pragma once

#include "toon/anatomy/anatomy.h"

namespace ithmoor::toon {

/// Draws the mouth as flat shapes just in front of the face, or of the beard. Not for the far level.
void add_mouth(const Anatomy& anatomy, MouthStyle style);

}  // namespace ithmoor::toon
