#include "toon/rig/bent_walk.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/numeric.h"
#include "base/smoothstep.h"
#include "toon/math/scalar.h"
#include "toon/rig/limbs.h"

namespace ithmoor::toon::rig {
namespace {

constexpr float LEAN = 0.28f;
// Worked out in double and rounded once, which gives the same float under any maths library.
const float SIN_LEAN = static_cast<float>(std::sin(static_cast<double>(LEAN)));
const float COS_LEAN = static_cast<float>(std::cos(static_cast<double>(LEAN)));
constexpr double RADIANS_PER_METRE = 5 * std::numbers::pi / 3;  ///< Two steps to 1.2 m, at any speed.
constexpr float USUAL_LEG = 0.82f;  ///< From hip to ankle; the lengths below are for such a leg.
constexpr float HALF_STRIDE = 0.348f;
constexpr float FOOT_LIFT = 0.085f;
constexpr float CROUCH = 0.23f;

/// What both legs share in one frame.
struct Stride {
    float amount = 0;    ///< From 0, standing, to 1, full steps.
    float leg_size = 0;  ///< In usual legs.
    float hip_height = 0;
    double cycles = 0;
};

/// One foot at a moment of a full step.
struct Footfall {
    float ahead = 0;    ///< From -1, hindmost, to 1, foremost.
    float pitch = 0;    ///< Positive on the heel, negative on the toes.
    float lift = 0;     ///< From 0 to 1.
    float on_toes = 1;  ///< This and the next: how much that end of the sole holds its place while the foot rolls.
    float on_heel = 1;
};

/// Where a foot goes, measured from the hip.
struct FootTarget {
    float ahead = 0;
    float up = 0;
    float pitch = 0;
    float along_stride = 0;  ///< From -1 to 1.
};

Footfall planted(float progress) {
    return {.ahead = 1 - 2 * progress,
            .pitch = 0.18f * (1 - smoothstep(progress / 0.14f)) - 0.5f * smoothstep((progress - 0.72f) / 0.28f)};
}

Footfall swinging(float progress) {
    return {.ahead = 2 * smoothstep(progress) - 1,
            .pitch = 0.68f * smoothstep((progress - 0.1f) / 0.8f) - 0.5f,
            .lift = std::sin(PI * progress),
            .on_toes = 1 - smoothstep(progress / 0.3f),
            .on_heel = smoothstep((progress - 0.7f) / 0.3f)};
}

Footfall footfall_at(double cycles) {
    constexpr float PLANTED = 0.58f;
    constexpr float SWINGING = 0.42f;
    const auto moment = static_cast<float>(floor_mod(cycles, 1));
    return moment < PLANTED ? planted(moment / PLANTED) : swinging((moment - PLANTED) / SWINGING);
}

FootTarget foot_target(const Dims& dims, const Stride& stride, const Side& side) {
    const Footfall foot = footfall_at(stride.cycles + (side.sign > 0 ? 0.5 : 0));
    const float half_stride = HALF_STRIDE * stride.leg_size * stride.amount;
    const float standing = -side.sign * 0.035f;
    const float ahead = lerp(standing, foot.ahead * half_stride, stride.amount);

    // The foot rolls about whichever end of its sole is lower, and carries the ankle with it.
    const float pitch = foot.pitch * stride.amount;
    const float pivot_ahead = pitch < 0 ? toe_length(dims) : -heel_length(dims);
    const float hold = pitch < 0 ? foot.on_toes : foot.on_heel;
    const float rise = (std::cos(pitch) - 1) * dims.ankle_y - pivot_ahead * std::sin(pitch);
    const float advance = (1 - std::cos(pitch)) * pivot_ahead - std::sin(pitch) * dims.ankle_y;

    return {.ahead = ahead + hold * advance,
            .up = foot.lift * FOOT_LIFT * stride.leg_size * stride.amount + rise + dims.ankle_y - stride.hip_height,
            .pitch = pitch,
            .along_stride = half_stride > 0.0001f ? std::clamp(ahead / half_stride, -1.0f, 1.0f) : 0};
}

LegAngles leg_to(const Dims& dims, const FootTarget& foot, const Side& side) {
    const float thigh = dims.thigh_len;
    const float shin = dims.shin_len;
    const float distance =
        std::clamp(std::hypot(foot.ahead, foot.up), std::abs(thigh - shin) + 0.02f, thigh + shin - 0.003f);
    const float direction = std::atan2(foot.ahead, -foot.up);
    const float at_hip = angle_between(distance, thigh, shin);
    const float at_ankle = angle_between(distance, shin, thigh);
    return {.hip = {.x = at_hip + direction + LEAN, .z = 0.06f * side.sign},
            .knee = {.x = -(at_hip + at_ankle)},
            .foot = {.x = foot.pitch - direction + at_ankle, .z = -0.06f * side.sign}};
}

Stride stride_of(const Anim& anim, const Gait& gait, float breath) {
    const Dims& dims = anim.dims;
    const double angle = anim.phase * RADIANS_PER_METRE / static_cast<double>(gait.radians_per_metre());
    const float amount = smoothstep((anim.speed - 0.15f) / 1.45f);
    const float leg_size = (dims.thigh_len + dims.shin_len) / USUAL_LEG;
    const float bob = 0.012f * amount * static_cast<float>(std::cos(2 * angle));
    return {.amount = amount,
            .leg_size = leg_size,
            .hip_height = dims.hip_y - CROUCH * leg_size - bob + 0.003f * breath,
            .cycles = angle / static_cast<double>(TAU)};
}

}  // namespace

Pose bent_walk_pose(const Anim& anim, const Gait& gait) {
    const Dims& dims = anim.dims;
    const float breath = anim.wave(1.8, 6);
    const Stride stride = stride_of(anim, gait, breath);
    const FootTarget left = foot_target(dims, stride, LEFT);
    const FootTarget right = foot_target(dims, stride, RIGHT);
    const float twist = 0.035f * stride.amount * (left.along_stride - right.along_stride);
    const float glance = 0.18f * (1 - stride.amount) * anim.wave(0.3, 1);

    // The body leans about its feet, so the shift brings the hips back over them.
    Pose pose{.shift = {.y = stride.hip_height - COS_LEAN * dims.hip_y, .z = SIN_LEAN * dims.hip_y + 0.04f},
              .body = {.x = -LEAN, .y = twist},
              .head = {.x = 0.31f + 0.02f * breath, .y = -0.7f * twist + glance}};
    for (const Side& side : SIDES) {
        const FootTarget& foot = side.pick(left, right);
        const V3 hand{side.sign * 0.31f, dims.shoulder_y - 0.47f + 0.01f * breath,
                      -0.17f + 0.07f * stride.amount * foot.along_stride};
        pose.set_leg(side, leg_to(dims, foot, side));
        pose.set_arm(side, reach(dims, hand, side));
    }
    return pose;
}

}  // namespace ithmoor::toon::rig
