/*
 * Decides how much of a body's step one map allows. A step is tried whole and then along each
 * axis, and every attempt goes through the same test of the target and the path. Points are
 * rounded to whole centimetres before the map sees them.
 */
#include "world/walk.h"

#include <utility>

#include "world/reach.h"

namespace ithmoor::world::walk {

std::int32_t sent(double coordinate) { return round_half_up<std::int32_t>(coordinate); }

Pos sent_pos(Point point) { return {sent(point.x), sent(point.y)}; }

Point apply(Resolved resolved, Point from, Point to) {
    switch (resolved) {
        case Resolved::Free: return to;
        case Resolved::SlideX: return {to.x, from.y};
        case Resolved::SlideY: return {from.x, to.y};
        case Resolved::Blocked: break;
    }
    return from;
}

// Members are initialised in the order of their declaration, so terrain_ reads the layout before
// it is moved into map_. Swapping the two members would leave the terrain an emptied layout.
Walk::Walk(protocol::MapLayout layout) : terrain_(layout), map_(std::move(layout)) {}

Resolved Walk::resolve_at(std::int32_t z, std::int32_t ledge, Point from, Point to) const {
    // From (0, 0) to (10, 5) this tries (10, 5), (10, 0) and (0, 5), so x wins when both slides
    // are possible.
    for (const Resolved attempt : {Resolved::Free, Resolved::SlideX, Resolved::SlideY}) {
        if (can_step(z, ledge, from, apply(attempt, from, to))) return attempt;
    }
    return Resolved::Blocked;
}

bool Walk::can_step(std::int32_t z, std::int32_t ledge, Point from, Point to) const {
    const Pos start = sent_pos(from);
    const Pos target = sent_pos(to);
    // The box only narrows down the candidates. A diagonal step passes by two of its corners, so
    // crossed still tests the path itself.
    const Rect swept = spanning(start, target);
    const auto crossed = [&](const Rect& rect) { return reach::crosses(start, target, rect); };
    const auto in_the_way = [&](const protocol::Obstacle& obstacle) {
        return elevation::blocks(obstacle, z, ledge) && crossed(obstacle.rect);
    };
    // The test for doors takes no height, so a shut door in the path stops the step whatever z is.
    return elevation::is_walkable_at(map_, target, z, ledge) && !map_.any_obstacle(swept, in_the_way) &&
           !map_.any_shut_door(swept, crossed);
}

bool Walk::can_stand(Point point) const { return is_walkable(map_, sent_pos(point)); }

std::int32_t Walk::floor_at(std::int32_t z, std::int32_t ledge, Point point) const {
    return elevation::floor_under(map_, sent_pos(point), z, ledge);
}

elevation::Landing Walk::settle(elevation::Body& body, Point point, elevation::Flight proposed) const {
    return body.settle(map_, sent_pos(point), proposed);
}

}  // namespace ithmoor::world::walk
