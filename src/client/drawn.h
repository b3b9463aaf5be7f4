#pragma once

#include "client/scene.h"
#include "world/walk.h"

namespace ithmoor::client {

/// Where the scene shows a body that is `height` centimetres above its storey's floor: in the plan of that storey,
/// raised by the storey, the stairs and the hills. Without a map there are neither stairs nor hills.
[[nodiscard]] ScenePoint drawn(world::Point point, double height, const world::walk::Walk* map_walk);

}  // namespace ithmoor::client
