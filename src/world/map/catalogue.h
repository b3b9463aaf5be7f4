#pragma once

#include <optional>
#include <string_view>

#include "protocol/map_layout.h"

namespace ithmoor::world::map {

/// The town with exactly this id, built afresh on every call.
[[nodiscard]] std::optional<protocol::MapLayout> by_id(std::string_view id);

}  // namespace ithmoor::world::map
