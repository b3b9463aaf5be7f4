#include "toon/rig/collapse.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/smoothstep.h"
#include "toon/math/scalar.h"
#include "toon/rig/limbs.h"

namespace ithmoor::toon::rig {
namespace {

/// The pitch of each joint of one side when the figure lies still. The sides differ, or it would look laid out.
struct Sprawl {
    float shoulder;
    float elbow;
    float hip;
    float knee;
};

constexpr Sprawl LEFT_SPRAWL{.shoulder = -0.15f, .elbow = 0.35f, .hip = 0.06f, .knee = -0.2f};
constexpr Sprawl RIGHT_SPRAWL{.shoulder = -0.3f, .elbow = 0.55f, .hip = 0.16f, .knee = -0.45f};

LegAngles buckled_leg(const LegAngles& leg, const Side& side, float down) {
    const Sprawl& sprawl = side.pick(LEFT_SPRAWL, RIGHT_SPRAWL);
    const float kneel = smoothstep(2 * down);
    const float stretch = smoothstep((down - 0.6f) / 0.4f);
    return {.hip = {.x = lerp(leg.hip.x, 0.9f, kneel) * (1 - stretch) + sprawl.hip * stretch,
                    .z = side.sign * 0.1f * stretch},
            .knee = {.x = lerp(leg.knee.x, -1.5f, kneel) * (1 - stretch) + sprawl.knee * stretch},
            .foot = {.x = leg.foot.x * (1 - kneel)}};
}

ArmAngles limp_arm(const ArmAngles& arm, const Side& side, float lie) {
    const Sprawl& sprawl = side.pick(LEFT_SPRAWL, RIGHT_SPRAWL);
    return {.shoulder = {.x = lerp(arm.shoulder.x, sprawl.shoulder, lie),
                         .z = side.sign * lerp(std::abs(arm.shoulder.z), 0.55f, lie)},
            .elbow = {.x = lerp(arm.elbow.x, sprawl.elbow, lie)}};
}

/// A bare figure lies on its shoulder blades or on its seat, whichever stands out more.
float lying_hip_height(const Dims& dims) {
    const float back = std::max(dims.chest_r, dims.shoulder_r) * dims.depth;
    const float seat = (0.25f * dims.stoutness + 1.18f) * 0.97f * dims.pelvis_r * dims.depth;
    return std::max(back, seat);
}

/// The joints' share of collapsing.
void fold(Pose& pose, float down) {
    const float lie = smoothstep((down - 0.3f) / 0.7f);
    for (const Side& side : SIDES) {
        pose.set_leg(side, buckled_leg(pose.leg(side), side, down));
        pose.set_arm(side, limp_arm(pose.arm(side), side, lie));
    }
    pose.body = {square(lie) * (PI / 2), pose.body.y * (1 - lie), pose.body.z * (1 - lie)};
    pose.head = {.x = lerp(pose.head.x, 0.25f, lie), .y = lerp(pose.head.y, 0.3f, lie)};
}

}  // namespace

void collapse(Pose& pose, const Anim& anim) {
    const Dims& dims = anim.dims;
    // How high the hips are in the pose that the figure goes down from. Sitting on the ground, they rest on the seat,
    // higher than the soles of the folding legs alone would leave them, so they move from there to where the legs leave
    // them as it kneels, and never lower, rather than drop the seat into the ground at once.
    const float own_height = pose.shift.y + (joint_rotation(pose.body) * (UP * dims.hip_y)).y;
    fold(pose, anim.down);
    const float tip = square(smoothstep((anim.down - 0.3f) / 0.7f));

    // The body bone turns about the feet; this shift makes it turn about the hips.
    const float on_soles = dims.hip_y - std::max(lowest_sole(dims, anim.gear.outline, pose), 0.0f);
    const float kneeling_height = std::max(on_soles, lerp(own_height, on_soles, smoothstep(2 * anim.down)));
    const float lying_height = lying_hip_height(dims) + anim.lying_lift;
    const V3 hips{0, lerp(kneeling_height, lying_height, tip), 0.2f * tip};
    pose.shift = hips - joint_rotation(pose.body) * (UP * dims.hip_y);
}

PerBone<V3> lying_downwards() {
    Pose pose;
    fold(pose, 1);
    PerBone<M3> turns;
    for (const Bone bone : enum_values<Bone>) {
        M3 turn;
        if (bone == Bone::Body) turn = joint_rotation(pose.body);
        if (bone == Bone::Head) turn = joint_rotation(pose.head);
        for (const Side& side : SIDES) {
            const ArmAngles arm = pose.arm(side);
            const LegAngles leg = pose.leg(side);
            if (bone == side.arm) turn = shoulder_rotation(arm.shoulder);
            if (bone == side.elbow) turn = joint_rotation(arm.elbow);
            if (bone == side.leg) turn = joint_rotation(leg.hip);
            if (bone == side.knee) turn = joint_rotation(leg.knee);
            if (bone == side.foot) turn = joint_rotation(leg.foot);
        }
        const std::optional<Bone> parent = BONES[bone].parent;
        turns[bone] = parent ? turns[*parent] * turn : turn;
    }
    PerBone<V3> downwards;
    for (const Bone bone : enum_values<Bone>) downwards[bone] = turns[bone].transposed() * DOWN;
    return downwards;
}

}  // namespace ithmoor::toon::rig
