#pragma once

#include <optional>

#include "toon/rig/pose.h"
#include "toon/rig/rig_info.h"

// What keeps the parts of a figure out of each other.

namespace ithmoor::toon::rig {

/// Eases the left arm forward and out until it is clear of the scabbard, and the right arm of the satchel. It gives up
/// after some 45 degrees.
void clear_arms(Pose& pose, const RigInfo& rig);

/// The least swing back, in radians, of the cloth at the rear that hangs from `bone` (the back flap or the cloak), that
/// keeps its hem off the ground while the body, placed by `body`, sits low; 0 while it hangs clear.
[[nodiscard]] float lift_off_ground(const RigInfo& rig, Bone bone, const std::optional<Bounds>& cloth, const M4& body);

/// How far straight up the front flap, placed by `front_flap` in the trunk's space, must be moved to keep the hem that
/// it carries off the ground while the trunk, placed by `body`, sits low and the rear flap makes `back_flap`; 0 while
/// it hangs clear. Where a skirt is cut in two flaps, its sides hang partly from each, and only the front's share
/// rises.
[[nodiscard]] float raise_off_ground(const RigInfo& rig, const M4& body, const M4& front_flap, const M3& back_flap);

/// Where the shield hangs on the back: left of a satchel, and behind the cloth, whose bones have these rotations.
[[nodiscard]] V3 shield_back_position(const RigInfo& rig, const M3& back_flap, const M3& cloak);

/// How the scabbard and the sword in it swing on the belt, back when the body, placed by `body`, sits and forward when
/// it lies, so that the tip stays off the ground. In the body's space; none while the tip is clear.
[[nodiscard]] std::optional<M4> scabbard_swing(const RigInfo& rig, const M4& body);

}  // namespace ithmoor::toon::rig
