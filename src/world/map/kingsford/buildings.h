#pragma once

#include <cstdint>
#include <span>

#include "world/map/builder.h"

namespace ithmoor::world::map::kingsford {

enum class Category : std::uint8_t {
    Bank,
    Shrine,
    Inn,
    Tavern,
    Shop,
    Guildhall,
    Mill,
    Mansion,
    Home,
    Keep,
    Watch,
    Harbour,
    Warehouse,
    Shack,
    Stable,
    Farm,
    Barn,
    Graveyard,
    Outpost,
    Brig,
};

struct BuildingRow {
    Building building;
    std::uint8_t storeys = 0;  ///< Describes the outside only: no building here has an upper floor.
    std::uint8_t flag = 0;     ///< Has no effect on the map.
    Category category{};       ///< A home without a furniture plan of its own gets the common one.
};

/// In the order that numbers the town's doors.
extern const std::span<const BuildingRow> BUILDINGS;

}  // namespace ithmoor::world::map::kingsford
