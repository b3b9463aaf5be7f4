#pragma once

#include <cstdint>
#include <optional>

#include "protocol/map_layout.h"
#include "world/indexed_layout.h"
#include "world/plane.h"
#include "world/storeys.h"

// A map is one flat plane, so an upper storey lies off the map, as a shifted copy of its building. A flight of stairs
// lifts a body as it walks, and at the far end the body hops across to the other storey's copy. The pointers
// returned here lead into the map.

namespace ithmoor::world::floors {

inline constexpr std::int32_t STOREY_HEIGHT_CM = 300;

/// The upper storey that holds the point; null on the ground plan and in the void.
[[nodiscard]] const Storey* floor_at(const IndexedLayout& map, Pos point);

/// The level of that storey, or 0.
[[nodiscard]] std::int32_t level_at(const IndexedLayout& map, Pos point);

/// Where the point would be if its storey stood on its building.
[[nodiscard]] Pos plan(const IndexedLayout& map, Pos point);

/// The same for a point known to lie on this storey, or on the ground plan for null.
[[nodiscard]] Pos plan(const Storey* storey, Pos point);

/// The flight under the point, edges included, that starts on the point's storey; or null.
[[nodiscard]] const protocol::Stair* stair_at(const IndexedLayout& map, Pos point);

/// How far the flight under the point has lifted a body: negative going down, 0 off the stairs.
[[nodiscard]] std::int32_t lift_cm(const IndexedLayout& map, Pos point);

/// The same spot on the storey that a flight leads to, for a point near the flight's far end.
[[nodiscard]] std::optional<Pos> hop(const IndexedLayout& map, Pos point);

}  // namespace ithmoor::world::floors
