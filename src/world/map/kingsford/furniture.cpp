#include "world/map/kingsford/furniture.h"

#include <algorithm>

#include "world/map/solid.h"

namespace ithmoor::world::map::kingsford::buildings {
namespace {

/// The way in: from the door to a little past the middle of the room.
constexpr Cm HALF_CORRIDOR = 110;
constexpr Cm CORRIDOR_END = 140;

/// Items that only touch are already too close.
constexpr Cm LEAST_GAP = 2;

Furniture thinned(const Furniture& planned, Room room) {
    const Rect inside{-room.half_width, -room.half_depth, room.half_width, room.half_depth};
    std::vector<Rect> taken{{-HALF_CORRIDOR, -room.half_depth, HALF_CORRIDOR, CORRIDOR_END}};
    const auto fits = [&](const Solid& solid) {
        return encloses(inside, solid.rect) &&
               std::ranges::none_of(taken, [&](const Rect& other) { return overlap(other, solid.rect); });
    };

    Furniture kept;
    for (const FurnitureItem& item : planned) {
        // No kind of furniture changes its shape with its variant.
        const std::vector<Solid> solids = prop_solids({.kind = item.kind, .x = item.x, .y = item.y, .rot = item.turns});
        if (!std::ranges::all_of(solids, fits)) continue;
        kept.push_back(item);
        for (const Solid& solid : solids) taken.push_back(grown(solid.rect, LEAST_GAP));
    }
    return kept;
}

}  // namespace

Furniture furniture(std::string_view name, Room room) {
    const auto row = std::ranges::find(BUILDINGS, name, [](const BuildingRow& each) { return each.building.name; });
    return row == BUILDINGS.end() ? Furniture{} : thinned(plan(*row, room), room);
}

}  // namespace ithmoor::world::map::kingsford::buildings
