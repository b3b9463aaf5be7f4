#pragma once

#include <span>
#include <vector>

#include "world/map/scenery.h"
#include "world/map/solid.h"

namespace ithmoor::world::map::brindlecross::market {

using map::market::Piece;

/// The stalls, carts and goods of the market square and the main streets.
extern const std::span<const Piece> MARKET;

/// The solids of a piece. One without collision parts of its own blocks its whole footprint, except for the round
/// bench, which blocks nothing.
[[nodiscard]] std::vector<Solid> solids(const Piece& piece);

[[nodiscard]] std::vector<Obstacle> obstacles(std::span<const Piece> pieces);

}  // namespace ithmoor::world::map::brindlecross::market
