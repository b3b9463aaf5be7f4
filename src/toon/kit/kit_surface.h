#pragma once

#include <cstddef>
#include <string_view>

#include "toon/geometry/quality.h"
#include "toon/mesh/piece.h"

namespace ithmoor::toon::kit_surface {

/// How many edges of a near piece are worth splitting.
inline constexpr std::size_t EDGE_BUDGET = 48;

/// Tones down cloth and leather that is nearly white, and refines the near pieces of items that should look soft.
void finish(std::string_view item, Level level, Piece& piece);

/// Rounds a piece: splits the `budget` edges that cut deepest under the smooth surface through its vertices, and lifts
/// their midpoints towards that surface by a few millimetres at most. An edge is split on both sides of a seam.
void refine(Piece& piece, std::size_t budget);

/// The weights over their sum. Four zeros stay zeros.
[[nodiscard]] Weights sum_to_one(Weights weights);

}  // namespace ithmoor::toon::kit_surface
