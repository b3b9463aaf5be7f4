#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/map_layout.h"
#include "world/plane.h"

/// The movement rules done the slow and obvious way, with no index and no short cut, for the real ones to be held
/// against. Coordinates must stay well inside 32 bits.
namespace ithmoor::world::plain {

/// `reach` is the height of the feet plus the ledge.
bool can_step(const protocol::MapLayout& layout, std::int32_t reach, Pos from, Pos to);
std::int32_t floor_at(const protocol::MapLayout& layout, std::int32_t reach, Pos point);
bool can_stand(const protocol::MapLayout& layout, Pos point);

/// The route on a grid over `area`, which lies within the bounds.
std::optional<std::vector<Pos>> find_path(const protocol::MapLayout& layout, const Rect& area, Pos from, Pos to);

}  // namespace ithmoor::world::plain
