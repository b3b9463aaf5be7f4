#pragma once

#include <span>
#include <string_view>

#include "world/map/builder.h"

namespace ithmoor::world::map::upstairs {

/// Gives each of these buildings a furnished upper storey and a flight of stairs to it. Call it once the ground floors
/// are furnished: a building that is missing, or has no space left for a flight, gets nothing.
void add(Builder& builder, std::span<const std::string_view> names);

}  // namespace ithmoor::world::map::upstairs
