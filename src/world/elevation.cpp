/*
 * Moves a body up and down over the obstacles of a map. `flight` only computes where free motion
 * would lead; `settle` then holds that against the floor and writes the new state, while `jump`
 * just sets the starting speed.
 */
#include "world/elevation.h"

#include <algorithm>

namespace ithmoor::world::elevation {

bool Body::jump() {
    if (!grounded) return false;
    vz = JUMP_SPEED;
    grounded = false;
    return true;
}

Flight Body::flight(double dt) const {
    if (grounded) return {.z = z, .vz = 0};
    // A jump from 0 is after 0.1 s at 79.6 - 9.645 = 69.955 cm, still rising at 603.1 cm/s.
    return {.z = z + vz * dt - GRAVITY / 2 * dt * dt, .vz = vz - GRAVITY * dt};
}

Landing Body::settle(const IndexedLayout& map, Pos point, Flight proposed) {
    // Looks from the height before the move, so a body that falls past a top within one step still
    // lands on it.
    const double floor = floor_under(map, point, round_half_away<std::int32_t>(z), ledge());
    if (grounded) {
        // Standing at 100 with a ledge of 50, a body steps down to a floor at 60 but falls when it
        // is at 40.
        if (floor >= z - ledge()) {
            z = floor;
            return {Landing::Stay};
        }
        *this = {.z = z, .vz = 0, .grounded = false};
        return {Landing::Fall};
    }
    if (proposed.z <= floor) {
        *this = {.z = floor, .vz = 0, .grounded = true};
        return {Landing::Land, round_toward_zero<std::uint32_t>(-proposed.vz)};
    }
    *this = {.z = proposed.z, .vz = proposed.vz, .grounded = false};
    return {Landing::Stay};
}

std::int32_t floor_under(const IndexedLayout& map, Pos point, std::int32_t z, std::int32_t ledge) {
    std::uint16_t highest = 0;
    map.for_each_obstacle(square_round(point, CLEARANCE_CM), [&](const protocol::Obstacle& obstacle) {
        if (!blocks(obstacle, z, ledge) && crowds(obstacle.rect, point)) highest = std::max(highest, obstacle.height);
    });
    return highest;
}

bool is_walkable_at(const IndexedLayout& map, Pos point, std::int32_t z, std::int32_t ledge) {
    const auto in_the_way = [&](const protocol::Obstacle& obstacle) {
        // The same test as in `floor_under`, reversed: with equal `z` and `ledge`, an obstacle is
        // either floor or wall, not both.
        return blocks(obstacle, z, ledge) && crowds(obstacle.rect, point);
    };
    return map.has_floor_for(point) && !map.any_obstacle(square_round(point, CLEARANCE_CM), in_the_way) &&
           !is_in_shut_door(map, point);
}

}  // namespace ithmoor::world::elevation
