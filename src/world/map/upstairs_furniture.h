#pragma once

#include <string_view>

#include "world/map/furniture.h"

namespace ithmoor::world::map::upstairs {

/// What a building's upper storey would hold if it had no stairwell.
[[nodiscard]] Furniture furniture(std::string_view name, Room room);

struct Footprint {
    Cm width = 0;
    Cm depth = 0;
};

/// The floor space that a kind of upstairs furniture claims, unturned. A table's is less than its collision parts.
[[nodiscard]] Footprint footprint_of(PropKind kind);

}  // namespace ithmoor::world::map::upstairs
