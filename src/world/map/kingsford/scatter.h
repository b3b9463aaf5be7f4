#pragma once

#include <span>
#include <vector>

#include "world/map/builder.h"

namespace ithmoor::world::map::kingsford {

/// The squares in front of the buildings' doors, where nothing is put down. Towers, gates and open places have none.
[[nodiscard]] std::vector<Rect> door_aprons(std::span<const Landmark> landmarks);

/// Places a prop, unless it would come within 30 cm of an obstacle or its position is on an apron.
void scatter(Builder& builder, std::span<const Rect> aprons, PropKind kind, Spot spot);

}  // namespace ithmoor::world::map::kingsford
