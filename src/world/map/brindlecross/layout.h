#pragma once

#include <string_view>

#include "protocol/map_layout.h"

namespace ithmoor::world::map::brindlecross {

inline constexpr std::string_view ID = "brindlecross";

/// A walled market town between a forest and a river, with its farms and its mine. The same on every call.
[[nodiscard]] protocol::MapLayout layout();

}  // namespace ithmoor::world::map::brindlecross
