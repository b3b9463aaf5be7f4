/*
 * Turns speed, distance and turning into a walking, running or idling pose. `advance_gait` has to
 * come first in a frame: it moves on the phase kept in `Anim` and derives from it the `Gait` that
 * `base_pose` reads. The sine and cosine of that one phase drive legs, arms and trunk, which keeps
 * them in step.
 */
#include "toon/rig/gait.h"

#include <cmath>

#include "toon/math/scalar.h"

namespace ithmoor::toon::rig {
namespace {

constexpr float SKIRTED_STRIDE = 0.72f;

LegAngles stepping_leg(const Anim& anim, const Gait& gait, const Side& side) {
    const float amount = gait.walking ? gait.effort : 0.38f * gait.shuffle;
    const float room = anim.gear.skirt ? SKIRTED_STRIDE : 1;
    const float widest_swing = (0.6f + 0.35f * gait.run) * amount * room;
    const float deepest_bend = (0.55f * gait.run + 1.05f) * amount * room;
    const float least_bend = 0.2f * gait.run + (gait.walking ? 0.05f : 0);

    const float swing = gait.swing_of(side) * widest_swing;
    const float bend = gait.lift_of(side) * deepest_bend + least_bend;
    // The foot takes back 60% of the tilt that hip and knee together give the shin. At a
    // full-effort walk without a skirt, the foremost leg has a swing of 0.6 and a bend of 0.05, so
    // the foot turns by -0.33.
    return {.hip = {.x = swing}, .knee = {.x = -bend}, .foot = {.x = -0.6f * (swing - bend)}};
}

/// An arm swings against the leg of its side, and bends on its way forward.
ArmAngles swinging_arm(const Anim& anim, const Gait& gait, const Side& side) {
    const float amount = gait.walking ? gait.effort : 0;
    const float forward = -gait.swing_of(side);
    const float spread = std::max(anim.arm_spread + 0.02f, 0.17f) + 0.06f * gait.run;
    return {.shoulder = {.x = amount * (0.35f * gait.run + 0.5f) * forward, .z = side.sign * spread},
            .elbow = {.x = 1.05f * gait.run + 0.15f + 0.55f * amount * std::max(forward, 0.0f)}};
}

void bounce_and_twist(Pose& pose, const Gait& gait) {
    // The absolute value gives two rises in each cycle, one as either foot passes the other, and
    // none while the feet are furthest apart.
    pose.shift.y = (0.045f * gait.run + 0.035f) * std::abs(gait.passing) * gait.effort;
    pose.body = {.x = -0.17f * gait.run, .y = (0.04f * gait.run + 0.06f) * gait.swing * gait.effort};
    pose.head = {.x = 0.12f * gait.run, .y = -0.05f * gait.swing * gait.effort};
}

/// Breathes, shifts its weight from leg to leg, leans into a turn, and now and then looks around.
void idle(Pose& pose, const Anim& anim) {
    const float breath = anim.wave(1.6, 6);
    const float sway = anim.wave(0.45, 5);
    const float glance = 0.22f * anim.wave(0.37, 3) * std::max(anim.wave(0.11, 1), 0.0f);

    pose.shift.y = 0.006f * breath;
    // Added, because `base_pose` has already set the arms; the legs' `z` can be assigned, as
    // `stepping_leg` leaves it alone.
    pose.arm_l.x += 0.015f * breath;
    pose.arm_r.x += 0.015f * breath;
    pose.leg_l.z = 0.012f * std::max(sway, 0.0f) - 0.012f;
    pose.leg_r.z = 0.012f - 0.012f * std::max(-sway, 0.0f);
    pose.body = {.x = 0.012f * breath,
                 .y = std::clamp(0.05f * anim.turn, -0.1f, 0.1f),
                 .z = 0.012f * sway - std::clamp(0.03f * anim.turn, -0.07f, 0.07f)};
    pose.head = {.x = 0.04f * anim.wave(0.23, 0) - 0.008f * breath,
                 .y = std::clamp(0.12f * anim.turn, -0.25f, 0.25f) + glance};
}

}  // namespace

Gait advance_gait(Anim& anim, float moved, float dt) {
    const bool on_its_feet = anim.stance.on_ground < 0.5f && anim.stance.seated < 0.5f && anim.down < 0.2f;
    Gait gait{.walking = on_its_feet && anim.speed > WALKING_SPEED,
              .run = clamp01((anim.speed - 4.9f) / 1.5f),
              .effort = clamp01(0.5f * anim.speed)};
    // Needs `run` filled in already, since that sets the radians per metre: a cycle covers about
    // 1.85 m at a walk and 2.6 m at a full run. A negative distance leaves the phase where it is.
    if (anim.speed > 0.05f) anim.phase += static_cast<double>(gait.radians_per_metre() * std::max(moved, 0.0f));
    if (!gait.walking) {
        gait.shuffle = std::min(std::abs(anim.turn) / 2.2f, 1.0f);
        anim.phase += static_cast<double>(std::abs(anim.turn) * dt * 1.6f);
    }
    gait.swing = static_cast<float>(std::sin(anim.phase));
    gait.passing = static_cast<float>(std::cos(anim.phase));
    return gait;
}

Pose base_pose(const Anim& anim, const Gait& gait) {
    Pose pose;
    for (const Side& side : SIDES) {
        pose.set_leg(side, stepping_leg(anim, gait, side));
        pose.set_arm(side, swinging_arm(anim, gait, side));
    }
    if (gait.walking) {
        bounce_and_twist(pose, gait);
    } else {
        idle(pose, anim);
    }
    return pose;
}

}  // namespace ithmoor::toon::rig
