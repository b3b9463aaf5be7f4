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

/// A place on the trunk. The azimuth counts towards +x from the middle of the front, or of the back.
struct TrunkSpot {
    float y = 0;
    float azimuth = 0;
};

using TrunkSpots = std::vector<TrunkSpot>;

/// The way up the front, over a shoulder and down the back. Both lists run upwards.
[[nodiscard]] StrapPath over_shoulder(const Dims& dims, const Side& side, const TrunkSpots& front,
                                      const TrunkSpots& back);

/// A leather strap, flat outside and keeled inside.
[[nodiscard]] Model strap(const StrapPath& path, float width, Ends ends = Ends::Capped);

}  // namespace ithmoor::toon::kit_generator
