/*
 * Turns the action timers and weights of an `Anim` into changes to a pose that already holds the
 * character's stance. Each action works out how strong it is at this moment, then adds angles to
 * the joints or pulls hands towards points in the body's space. The strike runs through three
 * phases, and the drawn blade's direction is read from the same phases, so sword and hand keep
 * time. Nothing here changes the `Anim`, so its timers must already have been advanced for the
 * frame.
 */
#include "toon/rig/actions.h"

#include <algorithm>
#include <cmath>

#include "base/smoothstep.h"
#include "toon/math/scalar.h"
#include "toon/rig/limbs.h"
#include "toon/rig/stances.h"

namespace ithmoor::toon::rig {
namespace {

// The movement rules' take-off speed and gravity, in centimetres and seconds: a leap's time from level ground to
// level ground is twice the speed over the gravity.
constexpr double JUMP_SPEED = 796;
constexpr double GRAVITY = 1929;
constexpr auto JUMP_SECONDS = static_cast<float>(2 * JUMP_SPEED / GRAVITY);
constexpr V3 BLADE_ON_GUARD{0.12f, 0.55f, -0.85f};

/// Rises from 0 to 1 and falls back as `progress` goes from 0 to 1; the smaller the power, the longer it stays up.
float pulse(float progress, float power) {
    // The sine of a float's pi is just below 0, and has no such power.
    return std::pow(std::max(std::sin(PI * progress), 0.0f), power);
}

// Blends joint angles, not positions, so at a part weight the hand need not lie on the straight
// line to `target`.
void pull_hand(Pose& pose, const Dims& dims, const Side& side, V3 target, float weight) {
    pose.set_arm(side, ArmAngles::lerp(pose.arm(side), reach(dims, target, side), weight));
}

// The tuck peaks halfway through a level leap, about 0.41 s after take-off. A flight that outlasts
// such a leap, as a long drop does, holds half a tuck until it ends.
float flight_tuck(const Anim& anim) {
    if (!anim.air_t) return 0;
    const float progress = *anim.air_t / JUMP_SECONDS;
    return progress < 1 ? pulse(progress, 0.6f) : 0.5f;
}

void add_jump(Pose& pose, float tuck, float squash) {
    for (const Side& side : SIDES) {
        LegAngles leg = pose.leg(side);
        leg.hip.x += 0.7f * squash + (side.sign < 0 ? 0.68f : 0.5f) * tuck;
        leg.knee.x -= 0.95f * tuck + 1.25f * squash;
        leg.foot.x += 0.45f * squash + 0.4f * tuck;
        pose.set_leg(side, leg);

        ArmAngles arm = pose.arm(side);
        arm.shoulder += {.x = 0.45f * (tuck + squash), .z = side.sign * 0.35f * tuck};
        arm.elbow.x += 0.3f * (tuck + squash);
        pose.set_arm(side, arm);
    }
    pose.body.x -= 0.08f * tuck + 0.28f * squash;
    pose.head.x += 0.15f * squash + 0.1f * tuck;
}

void add_cast(Pose& pose, const Dims& dims, float weight) {
    const float front = dims.chest_r * dims.depth + 0.3f;
    for (const Side& side : SIDES) {
        pull_hand(pose, dims, side, {side.sign * (dims.shoulder_x + 0.12f), dims.shoulder_y - 0.12f, -front}, weight);
    }
}

/// One moment of a strike.
struct Swing {
    V3 hand;
    V3 blade;  ///< Not of unit length.
    float twist = 0;
    float lean = 0;  ///< From 0 to 1.
};

// Ends with the blade at (0.22, 0.96, -0.2), a twist of 0.5 and a full lean, which is where `blow`
// begins. Change one without the other and the strike jumps.
Swing wind_up(const Dims& dims, float eased) {
    const V3 guard = guard_point(dims);
    return {.hand = guard + V3{0.08f, 0.35f, -guard.z - 0.3f} * eased,
            .blade = BLADE_ON_GUARD + V3{0.1f, 0.41f, 0.65f} * eased,
            .twist = 0.5f * eased,
            .lean = eased};
}

/// The hand lags behind the blade and the shoulders, and catches up at the end.
Swing blow(const Dims& dims, float eased) {
    const V3 raised{guard_point(dims).x + 0.08f, dims.shoulder_y + 0.05f, -0.3f};
    return {.hand = raised - V3{0.08f, 0.5f, 0.25f} * (eased * std::sqrt(eased)),
            .blade = V3{0.22f, 0.96f, -0.2f} - V3{0.1f, 1.41f, 0.68f} * eased,
            .twist = 0.5f - 1.2f * eased,
            .lean = 1};
}

// Begins where `blow` ends, with a twist of 0.5 - 1.2 = -0.7 and a blade height of 0.96 - 1.41 =
// -0.45, and brings the blade back to `BLADE_ON_GUARD`.
Swing recovery(const Dims& dims, float eased) {
    const V3 guard = guard_point(dims);
    return {.hand = V3{guard.x, dims.shoulder_y - 0.45f, -0.55f} + V3{0, 0.15f, 0.55f + guard.z} * eased,
            .blade = V3{0.12f, -0.45f, -0.88f} + V3{0, 1, 0.03f} * eased,
            .twist = -0.7f + 0.7f * eased,
            .lean = 1 - eased};
}

// Of the strike's 0.55 s, the wind-up takes 0.165, the blow 0.11 and the recovery 0.275.
Swing swing_at(const Dims& dims, float progress) {
    if (progress < 0.3f) return wind_up(dims, smoothstep(progress / 0.3f));
    if (progress < 0.5f) return blow(dims, smoothstep((progress - 0.3f) / 0.2f));
    return recovery(dims, smoothstep(2 * (progress - 0.5f)));
}

void add_strike(Pose& pose, const Dims& dims, float progress) {
    const Swing swing = swing_at(dims, progress);
    // Back at 0 when the strike ends, so that the arm does not jump as the timer empties.
    const float weight = (1 - smoothstep((progress - 0.85f) / 0.15f)) * smoothstep(progress / 0.12f);
    pull_hand(pose, dims, RIGHT, swing.hand, weight);
    pose.body.x -= 0.1f * swing.lean * weight;
    pose.body.y += weight * swing.twist;
    // Turns the head back by part of the twist, so that the face strays less from the front.
    pose.head.y -= 0.4f * swing.twist * weight;

    const float lunge = (1 - smoothstep((progress - 0.6f) / 0.4f)) * smoothstep((progress - 0.3f) / 0.2f);
    pose.shift.z -= 0.09f * lunge;
    pose.leg_l.x += 0.25f * lunge;
    pose.knee_l.x -= 0.2f * lunge;
}

void add_flinch(Pose& pose, float flinch) {
    pose.shift += V3{.y = -0.02f, .z = 0.06f} * flinch;
    pose.body += V3{.x = 0.26f, .y = 0.18f} * flinch;
    pose.head += V3{.x = -0.4f, .z = 0.12f} * flinch;
    pose.leg_l.x += 0.12f * flinch;
    pose.leg_r.x += 0.12f * flinch;
    pose.knee_l.x -= 0.25f * flinch;
    pose.knee_r.x -= 0.25f * flinch;
    pose.arm_l += V3{.x = -0.3f, .z = -0.16f} * flinch;
    pose.arm_r += V3{.x = -0.3f, .z = 0.16f} * flinch;
    pose.elbow_l.x += 0.25f * flinch;
    pose.elbow_r.x += 0.25f * flinch;
    pose.lid = std::max(pose.lid, 0.7f * flinch);
}

}  // namespace

void add_actions(Pose& pose, const Anim& anim) {
    if (anim.air_t || anim.land_t) add_jump(pose, flight_tuck(anim), landing_squash(anim));
    if (anim.cast > 0) add_cast(pose, anim.dims, anim.cast);
    // Comes after the cast, so that at full weight the strike has the right hand to itself.
    if (anim.strike_t) add_strike(pose, anim.dims, *anim.strike_t / Anim::STRIKE_SECONDS);
    if (anim.hurt_t) add_flinch(pose, pulse(*anim.hurt_t / Anim::HURT_SECONDS, 0.7f));
}

float landing_squash(const Anim& anim) {
    if (!anim.land_t) return 0;
    const float seconds = *anim.land_t;
    // Deepest from 0.05 to 0.08 s after touching down and gone at 0.3 s, when the timer runs out.
    // A force of 0 still gives half the depth, and 0.5 gives 0.75.
    return (0.5f * anim.land_force + 0.5f) * (1 - smoothstep((seconds - 0.08f) / 0.22f)) * smoothstep(seconds / 0.05f);
}

V3 blade_direction(const Anim& anim) {
    if (!anim.strike_t) return normalised(BLADE_ON_GUARD);
    return normalised(swing_at(anim.dims, *anim.strike_t / Anim::STRIKE_SECONDS).blade);
}

}  // namespace ithmoor::toon::rig
