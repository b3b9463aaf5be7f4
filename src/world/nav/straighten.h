#pragma once

#include <span>
#include <vector>

#include "world/indexed_layout.h"
#include "world/plane.h"

namespace ithmoor::world::nav {

/// Whether a body can walk straight from `a` to `b` if every door is open. Its centre must meet no obstacle, but
/// its clearance is tested only every 20 cm.
[[nodiscard]] bool segment_clear_through_doors(const IndexedLayout& map, Pos a, Pos b);

/// Turns a path of cell centres, which is not empty, into the few waypoints that lead from `from` to its end, and
/// on to `to` if that can be walked to. No short cut brushes one of the `flights` of stairs.
[[nodiscard]] std::vector<Pos> straighten(const IndexedLayout& map, std::span<const Rect> flights, Pos from,
                                          std::span<const Pos> path, Pos to);

}  // namespace ithmoor::world::nav
