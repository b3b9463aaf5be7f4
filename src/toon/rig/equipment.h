#pragma once

#include "toon/dress/measurements.h"
#include "toon/geometry/quality.h"
#include "toon/rig/gear.h"

namespace ithmoor::toon::equipment {

/// Fits all that a character wears and carries at the near level, and notes where it stands out from the body.
[[nodiscard]] Gear gear(const Measurements& measured, Frame frame, const Settings& settings);

}  // namespace ithmoor::toon::equipment
