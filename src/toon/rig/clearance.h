#pragma once

#include <optional>
#include <span>

#include "toon/rig/pose.h"
#include "toon/rig/rig_info.h"

// What keeps the parts of a figure out of each other.

namespace ithmoor::toon::rig {

/// Eases the left arm forward and out until it is clear of the scabbard, and the right arm of the satchel. It gives up
/// after some 45 degrees.
void clear_arms(Pose& pose, const RigInfo& rig);

/// Turns about `point` rather than the origin.
[[nodiscard]] M4 turned_about(const M3& turn, V3 point);

/// The point, in the body's space, that the cloth hanging from `bone` (the back flap or the cloak) swings about: the
/// back flap about the hips, and the cloak about the middle of its back, where it leaves the shoulder blades as it
/// swings out. Swung about its joint over the neck, a cloak laid far back would fold up behind the neck.
[[nodiscard]] V3 swing_pivot(const RigInfo& rig, Bone bone);

/// The least swing back, in radians, of the cloth at the rear that hangs from `bone` (the back flap or the cloak), that
/// keeps its hem off the ground while the body, placed by `body`, sits low; 0 while it hangs clear. Cloth that is
/// then to be gathered up by `gathered` metres need only come that close to the ground.
[[nodiscard]] float lift_off_ground(const RigInfo& rig, Bone bone, const std::optional<Bounds>& cloth, const M4& body,
                                    float gathered = 0);

/// The same as `lift_off_ground` for the points of the cloth that come nearest the ground, all round it. Where it is
/// open in front, its edges come lower the further it swings back: they ask for it only as they dip deep, and by
/// degrees, so that what is asked changes smoothly as the body moves; they are gathered up until then.
[[nodiscard]] float lift_hem_off_ground(const RigInfo& rig, Bone bone, std::span<const LimbProbe> hem, const M4& body,
                                        float gathered);

/// The least swing forwards, in radians and so negative, of the same cloth, that keeps it off the ground as the body
/// tips back onto it; 0 while none would help.
[[nodiscard]] float tip_off_ground(const RigInfo& rig, Bone bone, const std::optional<Bounds>& cloth, const M4& body);

/// Where a bone that cloth hangs from is placed, in the figure's space.
struct Placed {
    Bone bone;
    M4 place;
};

/// How far straight up `raised` must be moved to keep `points` of the cloth that it carries off the ground, while the
/// trunk, placed by `body`, sits low and the bones that carry the cloth are placed as `moved` says; 0 while it hangs
/// clear. Where cloth hangs partly from another bone, only the share of `raised` rises.
[[nodiscard]] float raise_off_ground(const RigInfo& rig, std::span<const LimbProbe> points, Bone raised, const M4& body,
                                     std::span<const Placed> moved);

/// How the back flap's bone is placed in the body's space, as a bone from its joint, turned back about its joint at the
/// hips by `swing`, in radians and negative backwards; the body is placed by `body` and the front flap by `front_flap`
/// in the figure's space. Swung back about the hips, the rear of the seat rises with the flap, and once it rises
/// further than the cloth that the flap takes over from the body can stretch, that cloth folds up over itself and over
/// what it covers. So the flap comes back down the way the seat went, by as much as the seat rose beyond that, as far
/// as what it carries stays off the ground: the cloth that both flaps carry, the front one raises. A skirt stays up
/// with the thighs, or the hindmost would come through it.
[[nodiscard]] M4 hang_back_flap(const RigInfo& rig, float swing, const M4& body, const M4& front_flap);

/// Where the shield hangs on the back: left of a satchel, and behind the cloth, the back flap's cloth moved by
/// `back_flap` and the cloak's by `cloak` in the body's space.
[[nodiscard]] V3 shield_back_position(const RigInfo& rig, const M4& back_flap, const M4& cloak);

/// How the scabbard and the sword in it swing on the belt, back when the body, placed by `body`, sits and forward when
/// it lies, so that the tip stays off the ground. In the body's space; none while the tip is clear.
[[nodiscard]] std::optional<M4> scabbard_swing(const RigInfo& rig, const M4& body);

}  // namespace ithmoor::toon::rig
