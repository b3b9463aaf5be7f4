#pragma once

#include <string_view>

#include "protocol/map_layout.h"

namespace ithmoor::world::map::kingsford {

inline constexpr std::string_view ID = "kingsford";

/// A walled harbour town on the river Wend, with a keep, and the country round it. The same on every call.
[[nodiscard]] protocol::MapLayout layout();

}  // namespace ithmoor::world::map::kingsford
