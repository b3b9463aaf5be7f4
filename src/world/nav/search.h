#pragma once

#include <optional>
#include <vector>

#include "world/nav/grid.h"

namespace ithmoor::world::nav {

/// The cells of a shortest path between two open cells, both included, moving in eight directions and cutting no
/// corner. None when there is no path or the search has grown too large.
[[nodiscard]] std::optional<std::vector<Cell>> shortest_path(const NavGrid& grid, Cell start, Cell goal);

}  // namespace ithmoor::world::nav
