#include "toon/rig/stances.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/smoothstep.h"
#include "toon/math/scalar.h"
#include "toon/rig/bent_walk.h"
#include "toon/rig/limbs.h"

namespace ithmoor::toon::rig {
namespace {

constexpr float SEAT_HEIGHT = 0.44f;  ///< In the world: a seat does not grow with the figure's scale.

/// What is left between the ground and the seat of a figure that sits on it; its breathing rocks it by less.
constexpr float SEAT_CLEARANCE = 0.005f;

/// `right` is for the right hand; the left one mirrors it.
void reach_with_both_hands(Pose& pose, const Dims& dims, V3 right) {
    for (const Side& side : SIDES) pose.set_arm(side, reach(dims, {side.sign * right.x, right.y, right.z}, side));
}

/// The foot stays level.
LegAngles braced_leg(const Gait& gait, const Side& side, float hip_pitch, float knee_bend) {
    if (gait.walking) {
        hip_pitch += 0.38f * gait.effort * gait.swing_of(side);
        knee_bend += 0.5f * gait.effort * gait.lift_of(side);
    }
    return {.hip = {.x = hip_pitch, .z = side.sign * 0.1f},
            .knee = {.x = -knee_bend},
            .foot = {.x = knee_bend - hip_pitch}};
}

/// Crouched with the left foot forward and the body turned aside, while the head keeps facing ahead.
Pose war_pose(const Anim& anim, const Gait& gait) {
    const Dims& dims = anim.dims;
    const float breath = anim.wave(2.4, 6);
    Pose pose{.shift = {.y = gait.walking ? gait.effort * std::abs(gait.passing) * 0.02f : 0.006f * breath},
              .body = {.x = -0.1f - 0.06f * gait.run, .y = -0.38f},
              .head = {.x = 0.1f, .y = 0.36f}};
    pose.set_leg(LEFT, braced_leg(gait, LEFT, 0.5f, 0.85f));
    pose.set_leg(RIGHT, braced_leg(gait, RIGHT, -0.2f, 0.55f));

    const V3 guard = guard_point(dims);
    const V3 behind_shield{-guard.x, guard.y + 0.004f * breath, guard.z};
    const V3 raised_fist{-0.22f, dims.shoulder_y - 0.22f, -0.3f};
    pose.set_arm(LEFT, reach(dims, anim.gear.shield ? behind_shield : raised_fist, LEFT));
    pose.set_arm(RIGHT, reach(dims, guard, RIGHT));
    return pose;
}

Pose hands_folded_pose(const Anim& anim) {
    const Dims& dims = anim.dims;
    Pose pose{.leg_l = {.x = 0.06f, .z = -0.03f},
              .leg_r = {.x = 0.1f, .z = -0.13f},
              .knee_l = {.x = -0.04f},
              .knee_r = {.x = -0.14f},
              .foot_l = {.x = -0.02f},
              .shift = {.y = 0.004f * anim.wave(1.5, 1), .z = -0.02f},
              .body = {.x = 0.17f},
              .head = {.x = -0.14f, .y = 0.3f * anim.wave(0.25, 1)}};
    const float front = std::max(dims.waist_r, dims.chest_r) * dims.depth + 0.04f;
    pose.set_arm(LEFT, reach(dims, {0.1f, dims.hip_y + 0.32f, -front}, LEFT));
    pose.set_arm(RIGHT, reach(dims, {-0.1f, dims.hip_y + 0.36f, -0.03f - front}, RIGHT));
    return pose;
}

/// How far the hip joints are above what a character sits on.
float sitting_hip_height(const Dims& dims) { return std::max(0.015f + dims.thigh_r, 0.095f); }

/// The angle from upright at which a lower leg rests its heel on the floor. One that is too short for that dangles.
float seated_shin_pitch(float knee_height, float lower_leg, float heel) {
    const float knee_to_heel = std::hypot(lower_leg, heel);
    if (knee_height >= knee_to_heel) return knee_height > lower_leg + 0.01f ? 0.12f : 0;
    return std::acos(std::clamp(knee_height / knee_to_heel, -1.0f, 1.0f)) + std::atan2(heel, lower_leg);
}

Pose seated_pose(const Anim& anim) {
    const Dims& dims = anim.dims;
    const float hip_height = sitting_hip_height(dims) * dims.scale + SEAT_HEIGHT;
    const float thigh = dims.scale * dims.thigh_len;
    const float lower_leg = (dims.shin_len + dims.ankle_y) * dims.scale;
    const float tilt = std::clamp(std::asin(std::clamp((lower_leg - hip_height) / thigh, -1.0f, 1.0f)), -0.3f, 0.35f);
    const float knee_height = std::sin(tilt) * thigh + hip_height;
    const float shin_pitch = seated_shin_pitch(knee_height, lower_leg, heel_length(dims) * dims.scale);
    const float hip_pitch = tilt + PI / 2;
    const float drop = (hip_height - dims.scale * dims.hip_y) / dims.scale;

    Pose pose{.shift = {.y = drop + 0.004f * anim.wave(1.6, 0)}, .head = {.x = 0.02f, .y = 0.2f * anim.wave(0.3, 1)}};
    for (const Side& side : SIDES) {
        pose.set_leg(side, {.hip = {.x = hip_pitch, .z = side.sign * 0.04f}, .knee = {.x = shin_pitch - hip_pitch}});
    }
    const V3 knee{dims.hip_x, dims.hip_y - std::cos(hip_pitch) * dims.thigh_len, -std::sin(hip_pitch) * dims.thigh_len};
    reach_with_both_hands(pose, dims, knee + V3{0.02f, dims.thigh_r + 0.035f, 0.05f});
    return pose;
}

/// How high the hip joints are when the figure sits on the ground: on its thighs, or on the seat of what it wears where
/// that reaches lower.
float hip_height_on_ground(const Anim& anim) {
    const float bare = sitting_hip_height(anim.dims);
    const std::optional<float> seat = anim.gear.seat_on_ground;
    return seat ? std::max(bare, anim.dims.hip_y - *seat + SEAT_CLEARANCE) : bare;
}

/// The legs stretch out in front, and the hands lie on the thighs.
Pose on_ground_pose(const Anim& anim) {
    const Dims& dims = anim.dims;
    Pose pose{.shift = {.y = hip_height_on_ground(anim) - dims.hip_y + 0.004f * anim.wave(1.5, 6)},
              .body = GROUND_LEAN,
              .head = {.x = 0.02f, .y = 0.25f * anim.wave(0.3, 1)}};
    for (const Side& side : SIDES) pose.set_leg(side, ground_leg(side));
    reach_with_both_hands(pose, dims, {dims.hip_x + 0.06f, dims.thigh_r + dims.hip_y + 0.07f, -0.5f * dims.thigh_len});
    return pose;
}

}  // namespace

V3 guard_point(const Dims& dims) {
    return {std::max(dims.shoulder_x + 0.14f, 0.25f), dims.shoulder_y - 0.3f,
            -std::max(dims.chest_r * dims.depth + 0.25f, 0.34f)};
}

void blend_stances(Pose& pose, const Anim& anim, const Gait& gait) {
    const auto& [seated, hands_folded, on_ground, bent_walk] = anim.stance;
    if (anim.war > 0) pose = Pose::lerp(pose, war_pose(anim, gait), anim.war);
    if (hands_folded > 0) pose = Pose::lerp(pose, hands_folded_pose(anim), hands_folded);
    if (seated > 0) pose = Pose::lerp(pose, seated_pose(anim), seated);
    if (bent_walk > 0) pose = Pose::lerp(pose, bent_walk_pose(anim, gait), smoothstep(bent_walk));
    if (on_ground > 0) pose = Pose::lerp(pose, on_ground_pose(anim), on_ground);
}

}  // namespace ithmoor::toon::rig
