#include "world/floors.h"

#include <algorithm>

namespace ithmoor::world::floors {
namespace {

using protocol::Floor;
using protocol::MapLayout;
using protocol::Side;
using protocol::Stair;

constexpr std::int64_t HOP_ZONE_CM = 80;

Pos plan_of(const Floor* floor, Pos point) {
    if (floor == nullptr) return point;
    return {wrapping_sub(point.x, floor->dx), wrapping_sub(point.y, floor->dy)};
}

/// How far along a flight a point on it lies.
struct Climb {
    std::int64_t progress = 0;
    std::int64_t run = 0;
};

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

Rect shifted(const Rect& rect, std::int32_t dx, std::int32_t dy) {
    return {wrapping_add(rect.min_x, dx), wrapping_add(rect.min_y, dy), wrapping_add(rect.max_x, dx),
            wrapping_add(rect.max_y, dy)};
}

const protocol::Landmark* find_landmark(const MapLayout& layout, std::string_view name) {
    for (const protocol::Landmark& landmark : layout.landmarks) {
        if (landmark.name == name) return &landmark;
    }
    return nullptr;
}

std::optional<Rect> area_of(const MapLayout& layout, const Floor& floor) {
    const protocol::Landmark* building = find_landmark(layout, floor.building);
    if (building == nullptr) return std::nullopt;
    return shifted(building->rect, floor.dx, floor.dy);
}

std::optional<Rect> room_of(const MapLayout& layout, const Floor& floor) {
    const std::optional<Rect> area = area_of(layout, floor);
    if (!area) return std::nullopt;
    return Rect{wrapping_add(area->min_x, ROOM_INSET_CM), wrapping_add(area->min_y, ROOM_INSET_CM),
                wrapping_sub(area->max_x, ROOM_INSET_CM), wrapping_sub(area->max_y, ROOM_INSET_CM)};
}

const Floor* floor_at(const MapLayout& layout, Pos point) {
    if (layout.bounds.contains(point)) return nullptr;
    for (const Floor& floor : layout.floors) {
        const std::optional<Rect> area = area_of(layout, floor);
        if (area && area->contains(point)) return &floor;
    }
    return nullptr;
}

std::int32_t level_at(const MapLayout& layout, Pos point) {
    const Floor* floor = floor_at(layout, point);
    return floor == nullptr ? 0 : floor->level;
}

Pos plan(const MapLayout& layout, Pos point) { return plan_of(floor_at(layout, point), point); }

const Stair* stair_at(const MapLayout& layout, Pos point) {
    const Floor* floor = floor_at(layout, point);
    const std::int32_t level = floor == nullptr ? 0 : floor->level;
    const Pos plan_point = plan_of(floor, point);
    for (const Stair& stair : layout.stairs) {
        if (stair.level == level && covers(stair.rect, plan_point)) return &stair;
    }
    return nullptr;
}

std::int32_t lift_cm(const MapLayout& layout, Pos point) {
    const Stair* stair = stair_at(layout, point);
    if (stair == nullptr) return 0;
    const Climb climb = climb_of(*stair, plan(layout, point));
    const Int128 rise = (Int128{stair->to} - stair->level) * STOREY_HEIGHT_CM;
    return static_cast<std::int32_t>(climb.progress * rise / std::max<std::int64_t>(climb.run, 1));
}

std::optional<Pos> hop(const MapLayout& layout, Pos point) {
    const Stair* stair = stair_at(layout, point);
    if (stair == nullptr) return std::nullopt;
    const Pos plan_point = plan(layout, point);
    const Climb climb = climb_of(*stair, plan_point);
    if (climb.progress < climb.run - HOP_ZONE_CM) return std::nullopt;
    if (stair->to == 0) return plan_point;

    for (const Floor& floor : layout.floors) {
        if (floor.building == stair->building && floor.level == stair->to) {
            return Pos{wrapping_add(plan_point.x, floor.dx), wrapping_add(plan_point.y, floor.dy)};
        }
    }
    return std::nullopt;
}

}  // namespace ithmoor::world::floors
