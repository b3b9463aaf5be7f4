#pragma once

#include <string_view>

#include "world/map/furniture.h"

namespace ithmoor::world::map::brindlecross {

/// The ground floor of a building, chosen by its name without a number. Empty for a name that has no interior.
[[nodiscard]] Furniture furniture(std::string_view name, Room room);

}  // namespace ithmoor::world::map::brindlecross
