#pragma once

#include "toon/body/dims.h"

// The measures that a tailor takes beyond a body's `Dims`: heights to cut to, and the bare limbs' radii by height.

namespace ithmoor::toon::wardrobe {

/// Where the trunk is widest below the waist. Cloth follows the body down to here, and hangs from here on.
[[nodiscard]] constexpr float pelvis_y(const Dims& dims) { return dims.hip_y + 0.06f; }
[[nodiscard]] constexpr float waist_y(const Dims& dims) { return dims.hip_y + 0.17f; }
[[nodiscard]] constexpr float chest_y(const Dims& dims) { return dims.shoulder_y - 0.13f; }
/// Of the middle of a belt, which is buckled a little below the waist, and how wide it is.
[[nodiscard]] constexpr float belt_y(const Dims& dims) { return dims.hip_y + 0.135f; }
constexpr float BELT_WIDTH = 0.038f;
/// Where the shoulders have narrowed to the neck.
[[nodiscard]] constexpr float neckline_y(const Dims& dims) { return dims.shoulder_y + 0.04f; }
/// Just above the top of the torso: under a closed neck, none of it shows.
[[nodiscard]] constexpr float torso_top_y(const Dims& dims) { return dims.shoulder_y + 0.045f; }

/// The radius of the neck where it leaves the shoulders.
[[nodiscard]] constexpr float neck_base_r(const Dims& dims) { return 1.15f * dims.neck_r; }

/// Of the shoulder joints.
[[nodiscard]] constexpr float arm_y(const Dims& dims) { return dims.shoulder_y - Dims::SHOULDER_DROP; }
[[nodiscard]] constexpr float elbow_y(const Dims& dims) { return arm_y(dims) - dims.upper_arm_len; }
[[nodiscard]] constexpr float wrist_y(const Dims& dims) { return elbow_y(dims) - dims.bare_forearm_len(); }
[[nodiscard]] constexpr float knee_y(const Dims& dims) { return dims.hip_y - dims.thigh_len; }

/// Beyond either end of the limb, the radius at that end.
[[nodiscard]] float arm_radius(const Dims& dims, float y);
[[nodiscard]] float leg_radius(const Dims& dims, float y);

}  // namespace ithmoor::toon::wardrobe
