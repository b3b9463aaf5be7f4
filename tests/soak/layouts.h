#pragma once

#include "protocol/map_layout.h"
#include "world/dice.h"

namespace ithmoor::soak {

/// A small town that nobody planned, round its spawn: in the middle of the plane or at one of its ends. Its parts
/// overlap and refer to each other, so that every rule is put to work, and now and then a number is absurd.
[[nodiscard]] protocol::MapLayout jumbled_layout(world::Dice& dice);

/// A spot near the spawn, or the same spot on one of the layout's upper storeys.
[[nodiscard]] protocol::Pos spot_in(const protocol::MapLayout& layout, world::Dice& dice);

}  // namespace ithmoor::soak
