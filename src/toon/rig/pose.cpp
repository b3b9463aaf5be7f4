/*
 * Blends poses and gives access to one side's limb as a unit. The getters copy the angles out, so
 * a changed limb reaches the pose only through the matching setter.
 */
#include "toon/rig/pose.h"

#include <array>

#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

// Every field of three components must be listed here: one left out would come out of each blend
// at rest. `lid`, a single float, is blended apart.
constexpr std::array TRIPLES{&Pose::arm_l, &Pose::arm_r,  &Pose::elbow_l, &Pose::elbow_r, &Pose::leg_l,
                             &Pose::leg_r, &Pose::knee_l, &Pose::knee_r,  &Pose::foot_l,  &Pose::foot_r,
                             &Pose::shift, &Pose::body,   &Pose::head};

}  // namespace

ArmAngles ArmAngles::lerp(const ArmAngles& a, const ArmAngles& b, float t) {
    // Qualified, because inside the class plain `lerp` would find this member instead of the free
    // function.
    return {toon::lerp(a.shoulder, b.shoulder, t), toon::lerp(a.elbow, b.elbow, t)};
}

Pose Pose::lerp(const Pose& a, const Pose& b, float t) {
    Pose blend{.lid = toon::lerp(a.lid, b.lid, t)};
    for (const auto triple : TRIPLES) blend.*triple = toon::lerp(a.*triple, b.*triple, t);
    return blend;
}

ArmAngles Pose::arm(const Side& side) const { return {side.pick(arm_l, arm_r), side.pick(elbow_l, elbow_r)}; }

LegAngles Pose::leg(const Side& side) const {
    return {side.pick(leg_l, leg_r), side.pick(knee_l, knee_r), side.pick(foot_l, foot_r)};
}

void Pose::set_arm(const Side& side, const ArmAngles& angles) {
    side.pick(arm_l, arm_r) = angles.shoulder;
    side.pick(elbow_l, elbow_r) = angles.elbow;
}

void Pose::set_leg(const Side& side, const LegAngles& angles) {
    side.pick(leg_l, leg_r) = angles.hip;
    side.pick(knee_l, knee_r) = angles.knee;
    side.pick(foot_l, foot_r) = angles.foot;
}

}  // namespace ithmoor::toon
