/*
 * Fixes the shared rectangles of the map in centimetres, as least x, least y, greatest x and
 * greatest y, with y growing southward. The steps in town.cpp hand the yards among them to the
 * builder, but write most props inside them as separate absolute coordinates, so moving a
 * rectangle here does not move its contents.
 */
#pragma once

#include "world/map/vocabulary.h"

// The places that several steps need, such as a yard's ground and its landmark.

namespace ithmoor::world::map::kingsford {

inline constexpr Rect BOUNDS{-95000, -110000, 85000, 50000};

inline constexpr Rect MONEYERS_SQUARE{-4000, -3000, 4000, 3000};
inline constexpr Rect BRIDGEFOOT_SQUARE{-18500, -2000, -13500, 2000};
inline constexpr Rect PRACTICE_YARD{-2200, -20500, 4400, -14000};
inline constexpr Rect FORGE_COURT{-7000, -15200, -4200, -14200};
inline constexpr Rect SAWYARD{-7000, -11400, -4200, -10700};
inline constexpr Rect BUTTS_YARD{-27200, -15000, -24000, -10500};
inline constexpr Rect PADDOCK{-27200, 4600, -21200, 7600};
inline constexpr Rect HERB_GARDEN{10600, 900, 11900, 3300};
inline constexpr Rect THE_CRAG{5000, -22000, 17000, -11000};
inline constexpr Rect HULK{22000, 28000, 26200, 29200};

inline constexpr Rect COMMONS{-62000, -58000, 74000, 36000};
// Ends at y -58000, exactly where COMMONS begins, so the two meet without a gap.
inline constexpr Rect DELVINGS_ROAD{-6000, -93000, 11000, -58000};
inline constexpr Rect FALLOWFIELD{23000, -54000, 73000, -18000};
inline constexpr Rect OLD_QUARRY{12000, -44000, 18000, -40000};
inline constexpr Rect SOWING_STONES{-53000, 22000, -51000, 24000};
// Starts at the north-west corner of BOUNDS and overlaps the north-west part of COMMONS.
inline constexpr Rect FOREST{-95000, -110000, -30000, -18000};

}  // namespace ithmoor::world::map::kingsford
