#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "protocol/map_layout.h"
#include "world/plane.h"

// A map is one flat plane, so an upper storey lies off the map, as a shifted copy of its building. A flight of stairs
// lifts a body as it walks, and at the far end the body hops across to the other storey's copy. The pointers
// returned here lead into the layout.

namespace ithmoor::world::floors {

inline constexpr std::int32_t STOREY_HEIGHT_CM = 300;

/// From the outer edge of a building to the room inside.
inline constexpr std::int32_t ROOM_INSET_CM = 60;

/// Coordinates wrap at the end of the plane.
[[nodiscard]] Rect shifted(const Rect& rect, std::int32_t dx, std::int32_t dy);

/// The first landmark with exactly this name, or null.
[[nodiscard]] const protocol::Landmark* find_landmark(const protocol::MapLayout& layout, std::string_view name);

/// Where a storey's copy lies; none when its building has no landmark.
[[nodiscard]] std::optional<Rect> area_of(const protocol::MapLayout& layout, const protocol::Floor& floor);

/// The part of a storey's copy that lies inside its walls; none when its building has no landmark.
[[nodiscard]] std::optional<Rect> room_of(const protocol::MapLayout& layout, const protocol::Floor& floor);

/// The upper storey that holds the point; null on the ground plan and in the void.
[[nodiscard]] const protocol::Floor* floor_at(const protocol::MapLayout& layout, Pos point);

/// The level of that storey, or 0.
[[nodiscard]] std::int32_t level_at(const protocol::MapLayout& layout, Pos point);

/// Where the point would be if its storey stood on its building.
[[nodiscard]] Pos plan(const protocol::MapLayout& layout, Pos point);

/// The flight under the point, edges included, that starts on the point's storey; or null.
[[nodiscard]] const protocol::Stair* stair_at(const protocol::MapLayout& layout, Pos point);

/// How far the flight under the point has lifted a body: negative going down, 0 off the stairs.
[[nodiscard]] std::int32_t lift_cm(const protocol::MapLayout& layout, Pos point);

/// The same spot on the storey that a flight leads to, for a point near the flight's far end.
[[nodiscard]] std::optional<Pos> hop(const protocol::MapLayout& layout, Pos point);

}  // namespace ithmoor::world::floors
