#pragma once

#include <optional>
#include <string_view>

#include "protocol/map_layout.h"
#include "world/map/scenery.h"
#include "world/map/vocabulary.h"

namespace ithmoor::world::map {

/// A town of the world, and what scripts are shown of it beyond its layout.
struct Town {
    std::string_view id;
    MapLayout (*layout)();
    /// For a town with a market and yards.
    std::optional<Scenery> scenery;
    /// How tall the scene draws a wall labelled "town_wall" that no landmark gives a height; none for a plain wall.
    std::optional<Cm> town_wall_height;
    /// What players read for a place of the town, in UTF-8; null for a town that names none.
    std::optional<std::string_view> (*place_name)(std::string_view key, Language language) = nullptr;
};

/// The town with exactly this id, or null.
[[nodiscard]] const Town* town(std::string_view id);

/// The town with exactly this id, built afresh on every call.
[[nodiscard]] std::optional<MapLayout> by_id(std::string_view id);

/// The name that the first town naming this place gives it.
[[nodiscard]] std::optional<std::string_view> place_name(std::string_view key, Language language);

}  // namespace ithmoor::world::map
