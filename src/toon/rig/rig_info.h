#pragma once

#include "toon/body/skeleton.h"
#include "toon/geometry/quality.h"
#include "toon/look/look.h"
#include "toon/rig/gear.h"

namespace ithmoor::toon {

/// All that the animation knows of a character's shape.
struct RigInfo {
    Gear gear;
    Skel skel;
    Dims dims;
    FaceLayout face;
};

/// Measures the body, and the gear on the near level's garments. That takes about as long as cutting them.
[[nodiscard]] RigInfo rig_info(const Look& look, const Settings& settings);

}  // namespace ithmoor::toon
