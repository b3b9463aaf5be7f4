#pragma once

#include <vector>

#include "kit_generator/items.h"
#include "kit_generator/solids.h"

namespace ithmoor::toon::kit_generator {

/// A point on the middle line of a strap.
struct StrapPoint {
    V3 position;
    V3 outward;  ///< Roughly where the strap's face looks.
};

using StrapPath = std::vector<StrapPoint>;

/// Where a strap lies over the clothes at a height and an azimuth of the trunk.
[[nodiscard]] StrapPoint on_trunk(const Dims& dims, float y, float azimuth);

/// A place on the front of the trunk. Its mirror image on the back has the same numbers.
struct TrunkSpot {
    float y = 0;
    float azimuth = 0;
};

/// The way over a shoulder: up the front through `spots`, across, and down the back through the same spots.
[[nodiscard]] StrapPath over_shoulder(const Mannequin& mannequin, const Side& side,
                                      const std::vector<TrunkSpot>& spots);

/// A leather strap, flat outside and keeled inside.
[[nodiscard]] Model strap(const StrapPath& path, float width, Ends ends = Ends::Capped);

}  // namespace ithmoor::toon::kit_generator
