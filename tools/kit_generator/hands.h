#pragma once

#include "kit_generator/items.h"

namespace ithmoor::toon::kit_generator {

/// Open when near. The middle level's is a fist, which the reader also makes the gripping hand of the near level.
[[nodiscard]] Piece bare_hand(const Mannequin& mannequin, const Side& side);

}  // namespace ithmoor::toon::kit_generator
