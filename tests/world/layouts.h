/*
 * Builds bounded maps with a few obstacles in one expression, and names the ends of the 32-bit
 * range for tests that push coordinates to their limits.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "protocol/map_layout.h"
#include "world/plane.h"

// Small maps for the tests of the movement rules.

namespace ithmoor::world {

inline constexpr std::int32_t LOWEST = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t HIGHEST = std::numeric_limits<std::int32_t>::max();
// Its width is 2^32 - 1, so max_x - min_x needs more than 32 bits.
inline constexpr Rect WHOLE_PLANE{LOWEST, LOWEST, HIGHEST, HIGHEST};

inline protocol::Obstacle wall(Rect rect) { return {.rect = rect, .kind = protocol::ObstacleKind::Wall}; }

// A prop states its height, whereas a wall leaves that field at its default.
inline protocol::Obstacle prop(Rect rect, std::uint16_t top) {
    return {.rect = rect, .kind = protocol::ObstacleKind::Prop, .height = top};
}

inline protocol::MapLayout field(Rect bounds, std::vector<protocol::Obstacle> obstacles = {}) {
    return {.bounds = bounds, .obstacles = std::move(obstacles)};
}

}  // namespace ithmoor::world
