/*
 * Finds the storey and the stair at a point, and the height and the crossing that the stair gives.
 * Upper storeys lie elsewhere on the same plane, shifted by an offset, while stairs are kept in
 * plan coordinates. So a point first goes through `floor_at` and `plan` before it is compared with
 * a stair, and `hop` adds the offset of the storey that it enters.
 */
#include "world/floors.h"

#include <algorithm>

namespace ithmoor::world::floors {
namespace {

using protocol::Floor;
using protocol::Side;
using protocol::Stair;

constexpr std::int64_t HOP_ZONE_CM = 80;

/// How far along a flight a point on it lies.
struct Climb {
    std::int64_t progress = 0;
    std::int64_t run = 0;
};

// Progress grows toward the stair's `side`: on a west stair from x = 100 to 400, a point at 150
// has gone 250 of 300.
Climb climb_of(const Stair& stair, Pos plan_point) {
    const Rect& rect = stair.rect;
    const bool along_x = stair.side == Side::East || stair.side == Side::West;
    const bool toward_max = stair.side == Side::East || stair.side == Side::South;
    const std::int64_t min = along_x ? rect.min_x : rect.min_y;
    const std::int64_t max = along_x ? rect.max_x : rect.max_y;
    const std::int64_t at = along_x ? plan_point.x : plan_point.y;
    return {.progress = toward_max ? at - min : max - at, .run = max - min};
}

}  // namespace

const Storey* floor_at(const IndexedLayout& map, Pos point) {
    return upper_storey_at(map.layout().bounds, map.storeys(), point);
}

std::int32_t level_at(const IndexedLayout& map, Pos point) {
    const Storey* floor = floor_at(map, point);
    return floor == nullptr ? 0 : floor->level;
}

Pos plan(const IndexedLayout& map, Pos point) { return plan(floor_at(map, point), point); }

Pos plan(const Storey* storey, Pos point) {
    // No storey means the ground, where a point is its own plan.
    if (storey == nullptr) return point;
    return {wrapping_sub(point.x, storey->offset.x), wrapping_sub(point.y, storey->offset.y)};
}

const Stair* stair_at(const IndexedLayout& map, Pos point) {
    const Storey* floor = floor_at(map, point);
    const std::int32_t level = floor == nullptr ? 0 : floor->level;
    const Pos plan_point = plan(floor, point);
    for (const Stair& stair : map.layout().stairs) {
        // The level must match too, since stairs of different storeys can share a spot in the
        // plan. Where two overlap on one level, the first listed wins.
        if (stair.level == level && covers(stair.rect, plan_point)) return &stair;
    }
    return nullptr;
}

std::int32_t lift_cm(const IndexedLayout& map, Pos point) {
    const Stair* stair = stair_at(map, point);
    if (stair == nullptr) return 0;
    const Climb climb = climb_of(*stair, plan(map, point));
    // Negative for a stair that leads down, so the lift then sinks below the storey's floor.
    const Int128 rise = (Int128{stair->to} - stair->level) * STOREY_HEIGHT_CM;
    // Multiplies before dividing, or whole numbers would give 0 until the very end. The 1 stands
    // in for the run of a stair without length.
    return static_cast<std::int32_t>(climb.progress * rise / std::max<std::int64_t>(climb.run, 1));
}

std::optional<Pos> hop(const IndexedLayout& map, Pos point) {
    const Stair* stair = stair_at(map, point);
    if (stair == nullptr) return std::nullopt;
    const Pos plan_point = plan(map, point);
    const Climb climb = climb_of(*stair, plan_point);
    // With a run of 300, the hop comes from 220 on. A flight no longer than the zone hops from its
    // first step.
    if (climb.progress < climb.run - HOP_ZONE_CM) return std::nullopt;
    // The ground has no offset to add.
    if (stair->to == 0) return plan_point;

    for (const Floor& floor : map.layout().floors) {
        // The level alone would not do: another building's storey at that level may have a
        // different offset.
        if (floor.building == stair->building && floor.level == stair->to) {
            return Pos{wrapping_add(plan_point.x, floor.dx), wrapping_add(plan_point.y, floor.dy)};
        }
    }
    // The stair's building has no floor at the level it leads to, so the point stays where it is.
    return std::nullopt;
}

}  // namespace ithmoor::world::floors
