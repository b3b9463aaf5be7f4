#pragma once

#include "world/plane.h"

namespace ithmoor::world::reach {

/// Whether the segment from `a` to `b` meets the rectangle. Touching an edge or a corner counts.
[[nodiscard]] bool crosses(Pos a, Pos b, const Rect& rect);

}  // namespace ithmoor::world::reach
