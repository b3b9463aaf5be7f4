#pragma once

#include <string_view>

#include "world/map/furniture.h"
#include "world/map/kingsford/buildings.h"

namespace ithmoor::world::map::kingsford::buildings {

/// What a building's plan asks for, whether it fits or not.
[[nodiscard]] Furniture plan(const BuildingRow& row, Room room);

/// The plan of the building with exactly this name, without the items that would poke through a wall, block the way in
/// or crowd an earlier item. Empty for any other name.
[[nodiscard]] Furniture furniture(std::string_view name, Room room);

}  // namespace ithmoor::world::map::kingsford::buildings
