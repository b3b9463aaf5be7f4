/*
 * Keeps the table of towns and answers lookups by id and by place name from it. Layouts are
 * reached through function pointers, so a town is built only when by_id asks for it.
 */
#include "world/map/catalogue.h"

#include <algorithm>

#include "world/map/brindlecross/layout.h"
#include "world/map/brindlecross/place_names.h"
#include "world/map/brindlecross/yards.h"
#include "world/map/kingsford/layout.h"

namespace ithmoor::world::map {
namespace {

constexpr Cm BRINDLECROSS_WALL_HEIGHT = 600;

// In the order in which the towns are asked for place names.
constexpr Town TOWNS[] = {
    {.id = kingsford::ID, .layout = kingsford::layout},
    {.id = brindlecross::ID,
     .layout = brindlecross::layout,
     .scenery = Scenery{.pieces = brindlecross::yards::with_market, .yards = [] { return brindlecross::yards::YARDS; }},
     .town_wall_height = BRINDLECROSS_WALL_HEIGHT,
     .place_name = brindlecross::name},
};

}  // namespace

// The pointer leads into a constant table and stays valid for the whole run.
const Town* town(std::string_view id) {
    const auto* found = std::ranges::find(TOWNS, id, &Town::id);
    return found == std::end(TOWNS) ? nullptr : found;
}

std::optional<MapLayout> by_id(std::string_view id) {
    const Town* found = town(id);
    return found != nullptr ? std::optional(found->layout()) : std::nullopt;
}

std::optional<std::string_view> place_name(std::string_view key, Language language) {
    for (const Town& each : TOWNS) {
        // Kingsford sets no place_name, and calling the null pointer would be undefined. An empty
        // answer from one town lets the search go on to the next.
        if (each.place_name == nullptr) continue;
        if (const std::optional<std::string_view> name = each.place_name(key, language)) return name;
    }
    return std::nullopt;
}

}  // namespace ithmoor::world::map
