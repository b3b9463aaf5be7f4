#pragma once

#include "toon/anatomy/anatomy.h"

namespace ithmoor::toon {

/// Draws the freckles or the scar, and the age lines, that the look has.
void add_marks(const Anatomy& anatomy);

}  // namespace ithmoor::toon
