#pragma once

#include <cstdint>

#include "client/scene.h"
#include "protocol/geometry.h"
#include "protocol/map_layout.h"

// In the world an upper storey is a copy of its building that lies far outside the map. Scripts never see those
// coordinates: a storey's frame puts it back on its footprint. The frames are those of the last map that any session
// of this process entered.

namespace ithmoor::client::map {

/// Where one upper storey lies in the world.
struct Frame {
    protocol::Rect rect;
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    std::int32_t level = 0;
};

/// A point in the plan of its own storey, in centimetres.
struct PlanPos {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t level = 0;

    bool operator==(const PlanPos&) const = default;
};

/// The offset of the storey that the player stands on; (0, 0) on the ground. For the engine's thread only.
extern protocol::Pos MY_OFFSET;

/// Replaces the frames and resets `MY_OFFSET`. A floor whose building is no landmark gets no frame.
void set_frames(const protocol::MapLayout& layout);

/// By the first frame that contains the point; outside all of them, the point itself at level 0.
[[nodiscard]] PlanPos plan_of(protocol::Pos point);

/// How many metres so many storeys rise.
[[nodiscard]] float storeys_height(std::int32_t storeys);

/// The point in the scene, at the height of its storey's floor.
[[nodiscard]] ScenePoint in_scene(PlanPos plan);

/// The same for a point of the world, by way of the frames.
[[nodiscard]] ScenePoint ground(protocol::Pos point);

/// Where in the world a point in the plan of the player's storey lies.
[[nodiscard]] protocol::Pos on_my_floor(protocol::Pos plan);

}  // namespace ithmoor::client::map
