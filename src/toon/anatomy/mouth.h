#pragma once

#include "toon/anatomy/anatomy.h"

namespace ithmoor::toon {

/// Draws the mouth as flat shapes just in front of the face, or of the beard, which stands `beard_raise` further off
/// the skin than its own thickness. Not for the far level.
void add_mouth(const Anatomy& anatomy, MouthStyle style, float beard_raise);

}  // namespace ithmoor::toon
