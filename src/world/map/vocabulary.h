#pragma once

#include <cstdint>

#include "base/numeric.h"
#include "protocol/map_layout.h"
#include "world/plane.h"

// The words that a map is written in. x grows toward the east and y toward the south. Integers are centimetres and
// doubles are metres, unless a declaration says otherwise.

namespace ithmoor::world::map {

using protocol::AreaKind;
using protocol::Landmark;
using protocol::MapLayout;
using protocol::Obstacle;
using protocol::ObstacleKind;
using protocol::Prop;
using protocol::PropKind;
using protocol::Side;
using protocol::SurfaceKind;

using Cm = std::int32_t;

/// The languages that players read place names in.
enum class Language : std::uint8_t { English, Portuguese };

/// Quarter turns, clockwise on a map with north at the top. Only the low two bits count.
using Turns = std::uint8_t;

[[nodiscard]] inline Cm to_cm(double metres) { return round_half_away<Cm>(metres * 100); }

/// A point in metres. Never narrow these to `float`: the server builds the same maps, to the centimetre.
struct MetrePoint {
    double x = 0;
    double y = 0;
};

[[nodiscard]] inline Pos to_cm(MetrePoint point) { return {to_cm(point.x), to_cm(point.y)}; }

/// The rectangle of a size around a centre, all given in metres.
[[nodiscard]] inline Rect rect_around(MetrePoint centre, double width, double depth) {
    return {to_cm(centre.x - width / 2), to_cm(centre.y - depth / 2), to_cm(centre.x + width / 2),
            to_cm(centre.y + depth / 2)};
}

/// The quarter turns from north to a side.
[[nodiscard]] constexpr Turns turns_of(Side side) { return static_cast<Turns>(side); }

[[nodiscard]] constexpr Side turned(Side side, Turns turns) { return static_cast<Side>((turns_of(side) + turns) % 4); }

[[nodiscard]] constexpr Side opposite(Side side) { return turned(side, 2); }

[[nodiscard]] constexpr bool is_north_or_south(Side side) { return side == Side::North || side == Side::South; }

}  // namespace ithmoor::world::map
