/*
 * Converts a body's world position into scene metres, by taking off the offset of its storey's
 * plan and adding up the heights of floor, stairs and hills.
 */
#include "client/drawn.h"

#include "base/numeric.h"
#include "client/floor_frames.h"
#include "world/floors.h"

namespace ithmoor::client {

ScenePoint drawn(world::Point point, double height, const world::walk::Walk* map_walk) {
    const protocol::Pos pos = world::walk::sent_pos(point);
    const map::PlanPos plan = map::plan_of(pos);
    // Shifting the unrounded point keeps its fraction of a centimetre.
    const double x = (point.x - wrapping_sub(pos.x, plan.x)) / CM_PER_METRE;
    const double z = (point.y - wrapping_sub(pos.y, plan.y)) / CM_PER_METRE;

    const std::int32_t lift_cm = map_walk ? world::floors::lift_cm(map_walk->map(), pos) : 0;
    // Looked up with x and z, which are in metres by now, and added to the height only after that
    // has been divided.
    const double hill = map_walk ? map_walk->terrain().height(x, z) : 0;
    // Wraps where plain signed arithmetic would overflow, which is undefined.
    const std::int32_t floor_cm = wrapping_add(wrapping_mul(plan.level, world::floors::STOREY_HEIGHT_CM), lift_cm);
    const double y = (height + floor_cm) / CM_PER_METRE + hill;
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

}  // namespace ithmoor::client
