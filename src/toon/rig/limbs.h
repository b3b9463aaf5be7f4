#pragma once

#include "toon/body/dims.h"
#include "toon/math/transform.h"
#include "toon/rig/gear.h"
#include "toon/rig/pose.h"

// From joint angles to places and back. Places are in the body bone's space, before the figure's scale.

namespace ithmoor::toon::rig {

/// The rotation of any joint but a shoulder.
[[nodiscard]] inline M3 joint_rotation(V3 angles) { return M3::rot(angles.x, angles.y, angles.z); }

/// A shoulder's y aims the plane in which its x raises the arm.
[[nodiscard]] M3 shoulder_rotation(V3 angles);

/// Where the bones of an arm are, with the wrist straight.
struct ArmBones {
    M4 upper_arm;
    M4 forearm;
    M4 hand;
};

[[nodiscard]] ArmBones arm_bones(const Dims& dims, const ArmAngles& angles, const Side& side);

/// The last of those bones, whose origin is the wrist.
[[nodiscard]] inline M4 hand_at(const Dims& dims, const ArmAngles& angles, const Side& side) {
    return arm_bones(dims, angles, side).hand;
}

/// The angles that bring the palm to the target, or as near as the arm gets without locking its elbow.
[[nodiscard]] ArmAngles reach(const Dims& dims, V3 target, const Side& side);

/// The angle between two sides of a triangle, from the length of the third.
[[nodiscard]] float angle_between(float side, float other_side, float opposite);

/// How far a sole reaches behind and before its ankle.
[[nodiscard]] constexpr float heel_length(const Dims& dims) { return 0.093f + 0.014f * dims.stoutness; }
[[nodiscard]] constexpr float toe_length(const Dims& dims) { return 0.17f + 0.014f * dims.stoutness; }

/// The height of the lowest point of the soles in `outline` that the angles of the legs alone give. Without any, the
/// bare heels and toes count.
[[nodiscard]] float lowest_sole(const Dims& dims, const Outline& outline, const Pose& pose);

/// The same once the pose has also turned and shifted the body.
[[nodiscard]] float lowest_sole_over_ground(const Dims& dims, const Outline& outline, const Pose& pose);

}  // namespace ithmoor::toon::rig
