#pragma once

#include "kit_generator/items.h"

// The coarse parts of the reference body, in the figure's space. `ease` grows them into clothes.

namespace ithmoor::toon::kit_generator {

/// What is modelled round a joint of the right arm, hanging straight down, on either of the reference body's splayed
/// arms.
[[nodiscard]] Model on_arm(const Mannequin& mannequin, const Model& right, const Side& side, Bone bone);

/// The point of the trunk's surface at a height and an azimuth.
[[nodiscard]] V3 trunk_point(const Dims& dims, float y, float azimuth, float ease);

[[nodiscard]] Model foot(const Mannequin& mannequin, const Side& side, Material material, float ease);

}  // namespace ithmoor::toon::kit_generator
