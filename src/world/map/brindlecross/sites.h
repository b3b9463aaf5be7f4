/*
 * Fixes the shared places of the map around an origin in the middle of the market square. A Rect
 * is in centimetres as west, north, east, south, with y growing southwards, while a MetrePoint is
 * in metres.
 */
#pragma once

#include "world/map/vocabulary.h"

// The places that several steps need, such as a yard's ground and its landmark.

namespace ithmoor::world::map::brindlecross {

inline constexpr Rect BOUNDS{-80000, -85000, 80000, 65000};

inline constexpr Rect MARKET_SQUARE{-2200, -1800, 2200, 1800};
inline constexpr Rect FORGE_COURT{-5600, 3300, -3600, 4700};

inline constexpr Rect COMMONS{-31000, -30000, 31000, 36000};
inline constexpr Rect FOREST{-80000, -45000, -23000, 33000};
// The eastern 80 m of FOREST, with the same north and south edges, so the two must change
// together.
inline constexpr Rect FOREST_MARGIN{-31000, -45000, -23000, 33000};
inline constexpr Rect LUMBER_CAMP{-44000, 2500, -40000, 5500};
inline constexpr Rect ROCKY_HILLS{-10000, -80000, 30000, -52000};
inline constexpr Rect QUARRY{-8500, -29500, -3500, -26500};
// Its centre, (62000, -4000), is where EAST_ROAD ends at (620, -40) in metres.
inline constexpr Rect ORRENS_RING{61000, -5000, 63000, -3000};
inline constexpr Rect LARKFIELD{-12000, 14000, 24000, 34000};

inline constexpr MetrePoint GREYWELL{238, -700};

inline constexpr MetrePoint EAST_ROAD[] = {{114, 0}, {260, 0}, {620, -40}};
inline constexpr MetrePoint WEST_ROAD[] = {{-114, 0}, {-420, 40}, {-700, 100}};

}  // namespace ithmoor::world::map::brindlecross
