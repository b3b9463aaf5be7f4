/*
 * Turns joint angles into bone transforms down an arm or a leg, and solves an arm's angles back
 * from a target. The forward and the backward way share one shoulder joint and one turning order,
 * so they agree. The sole queries run the leg chain for both feet and keep the lowest height.
 */
#include "toon/rig/limbs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "toon/math/scalar.h"

namespace ithmoor::toon::rig {
namespace {

constexpr float WRIST_TO_PALM = 0.05f;
constexpr float SHORTEST_REACH = 0.06f;
constexpr float ELBOW_SLACK = 0.002f;

V3 shoulder_joint(const Dims& dims, const Side& side) {
    return {side.sign * dims.shoulder_x, dims.shoulder_y - Dims::SHOULDER_DROP, 0};
}

M4 foot_bone(const Dims& dims, const LegAngles& angles, const Side& side) {
    const M4 thigh{joint_rotation(angles.hip), {side.sign * dims.hip_x, dims.hip_y, 0}};
    const M4 shin = thigh * M4{joint_rotation(angles.knee), DOWN * dims.thigh_len};
    return shin * M4{joint_rotation(angles.foot), DOWN * dims.shin_len};
}

/// `up` is the upward direction in the body bone's space.
float lowest_sole_along(V3 up, const Dims& dims, const Outline& outline, const Pose& pose) {
    const std::array<V3, 2> bare{V3{0, -dims.ankle_y, heel_length(dims)}, V3{0, -dims.ankle_y, -toe_length(dims)}};
    float lowest = std::numeric_limits<float>::infinity();
    for (const Side& side : SIDES) {
        const M4 foot = foot_bone(dims, pose.leg(side), side);
        const std::vector<V3>& sole = side.pick(outline.soles[0], outline.soles[1]);
        // Up as the foot sees it, so that each point costs one product.
        const V3 foot_up = foot.basis.transposed() * up;
        const float ankle = dot(up, foot.origin);
        for (const V3 point : sole.empty() ? std::span<const V3>(bare) : std::span<const V3>(sole)) {
            lowest = std::min(lowest, ankle + dot(foot_up, point));
        }
    }
    return lowest;
}

}  // namespace

// The rightmost turn acts first: x raises the arm, then y swings it round the vertical. `reach`
// relies on that, taking y from the target's bearing alone.
M3 shoulder_rotation(V3 angles) { return M3::about_y(angles.y) * M3::about_x(angles.x) * M3::about_z(angles.z); }

ArmBones arm_bones(const Dims& dims, const ArmAngles& angles, const Side& side) {
    const M4 upper_arm{shoulder_rotation(angles.shoulder), shoulder_joint(dims, side)};
    const M4 forearm = upper_arm * M4{joint_rotation(angles.elbow), DOWN * dims.upper_arm_len};
    return {upper_arm, forearm, {forearm.basis, forearm * (DOWN * dims.forearm_len)}};
}

float angle_between(float side, float other_side, float opposite) {
    // The law of cosines: 3 and 4 with 5 opposite give 0, a quarter turn. Lengths that close no
    // triangle would leave acos's range without the clamp. Neither adjoining side may be zero.
    const float cosine = (square(side) + square(other_side) - square(opposite)) / (2 * side * other_side);
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

ArmAngles reach(const Dims& dims, V3 target, const Side& side) {
    const V3 way = target - shoulder_joint(dims, side);
    const float level = std::hypot(way.x, way.z);
    const float upper = dims.upper_arm_len;
    const float lower = dims.forearm_len + WRIST_TO_PALM;
    // Short of the full length the elbow keeps a slight bend, and above zero `angle_between` has
    // something to divide by.
    const float distance = std::clamp(std::hypot(level, way.y), SHORTEST_REACH, upper + lower - ELBOW_SLACK);
    // Zero hangs straight down, so a target level with the shoulder lies a quarter turn up; the
    // upper arm stays under that by its angle in the triangle.
    return {.shoulder = {.x = std::atan2(level, -way.y) - angle_between(upper, distance, lower),
                         .y = std::atan2(-way.x, -way.z)},
            .elbow = {.x = PI - angle_between(upper, lower, distance)}};
}

float lowest_sole(const Dims& dims, const Outline& outline, const Pose& pose) {
    return lowest_sole_along(UP, dims, outline, pose);
}

float lowest_sole_over_ground(const Dims& dims, const Outline& outline, const Pose& pose) {
    // Up is taken into the body's space once instead of turning every point out of it.
    return lowest_sole_along(joint_rotation(pose.body).transposed() * UP, dims, outline, pose) + pose.shift.y;
}

}  // namespace ithmoor::toon::rig
