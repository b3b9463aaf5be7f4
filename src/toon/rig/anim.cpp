/*
 * Keeps the motion state of one character and turns it into bones each frame. `update` first
 * limits the step and makes the input finite, then advances the clock, weights and timers, and
 * only then builds a pose from them, layer upon layer, for `finish` to turn into bones. Weights
 * move towards their targets at limited rates, while the strike, hurt and landing timers empty
 * once their time is over. The constructor runs this same path on a copy that lies down, to
 * measure how high the figure must rest.
 */
#include "toon/rig/anim.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "toon/look/seed.h"
#include "toon/math/scalar.h"
#include "toon/rig/actions.h"
#include "toon/rig/eyelids.h"
#include "toon/rig/gait.h"
#include "toon/rig/outline.h"
#include "toon/rig/planting.h"
#include "toon/rig/stances.h"

namespace ithmoor::toon {
namespace {

constexpr float LONGEST_STEP_SECONDS = 0.25f;
constexpr float LONGEST_MOVE = 10;
constexpr float LONGEST_HOP_SECONDS = 0.12f;  ///< A flight no longer than this ends without a landing.
constexpr std::int64_t LONGEST_CAST_MS = 10'000;

struct StanceBlend {
    Stance stance;
    float StanceWeights::*weight;
    float rate;  ///< A second.
};

// `Standing` has no row, being what is left when these weights are all 0. At 3.5 a second, sitting
// down takes about 0.29 s.
constexpr StanceBlend STANCE_BLENDS[] = {
    {Stance::Seated, &StanceWeights::seated, 3.5f},
    {Stance::HandsFolded, &StanceWeights::hands_folded, 3},
    {Stance::OnGround, &StanceWeights::on_ground, 2.5f},
    {Stance::BentWalk, &StanceWeights::bent_walk, 3.4f},
};

constexpr float weight_if(bool wanted) { return wanted ? 1 : 0; }

float finite_or_zero(float value) { return std::isfinite(value) ? value : 0; }

/// The state feeds on itself, so a single NaN would stay in it for good.
RigInput made_safe(RigInput input) {
    input.moved = std::min(finite_or_zero(input.moved), LONGEST_MOVE);
    input.speed = finite_or_zero(input.speed);
    input.turn = finite_or_zero(input.turn);
    return input;
}

// Stops at `target` without overshooting. `most` must not be negative, or the clamp's bounds
// cross; `update` sees to that by keeping `dt` at 0 or above.
void approach(float& value, float target, float most) { value += std::clamp(target - value, -most, most); }

void advance(Timer& timer, float dt, float duration) {
    if (!timer) return;
    *timer += dt;
    if (*timer > duration) timer.reset();
}

void advance_weights(Anim& anim, const RigInput& input, float dt) {
    const bool up = !input.down;
    for (const auto& [stance, weight, rate] : STANCE_BLENDS) {
        approach(anim.stance.*weight, weight_if(up && input.stance == stance), rate * dt);
    }
    // Falling takes 0.75 s and getting up 1.2 s. Being down also drives the stance, war and cast
    // weights to 0, while the cast's time goes on running out.
    approach(anim.down, weight_if(input.down), (input.down ? 4.0f / 3 : 5.0f / 6) * dt);
    approach(anim.war, weight_if(up && input.war && input.stance == Stance::Standing), 4 * dt);
    anim.cast_left = std::max(anim.cast_left - dt, 0.0f);
    approach(anim.cast, weight_if(up && anim.cast_left > 0), 6 * dt);
}

void advance_flight(Anim& anim, bool in_air, float dt) {
    if (in_air) {
        anim.air_t = anim.air_t ? *anim.air_t + dt : 0;
        anim.land_t.reset();
    } else if (anim.air_t) {
        // Half a second in the air gives the full force, and 0.3 s gives 0.6. This has to be read
        // before `air_t` is cleared.
        anim.land_force = clamp01(2 * *anim.air_t);
        if (*anim.air_t > LONGEST_HOP_SECONDS) anim.land_t = 0;
        anim.air_t.reset();
    } else {
        advance(anim.land_t, dt, Anim::LANDING_SECONDS);
    }
}

float wanted_speed(const RigInput& input, float dt) {
    if (input.speed > 0) return input.speed;
    return dt > 0 ? input.moved / dt : 0;
}

void advance_state(Anim& anim, const RigInput& input, float dt) {
    anim.clock += static_cast<double>(dt);
    advance_weights(anim, input, dt);
    advance(anim.strike_t, dt, Anim::STRIKE_SECONDS);
    advance(anim.hurt_t, dt, Anim::HURT_SECONDS);
    advance_flight(anim, input.air, dt);
    approach(anim.speed, wanted_speed(input, dt), 14 * dt);
    approach(anim.turn, input.turn, 10 * dt);
}

/// What is left between the ground and a figure that lies on it.
constexpr float RESTING_CLEARANCE = 0.002f;

/// Cloth that swings clear of the ground swings less once the body is higher, so the height is found in a few rounds.
constexpr int SETTLING_ROUNDS = 4;

/// How much higher than its bare body a figure that is fully down must lie, so that nothing of it reaches the ground.
float lying_lift_of(const Anim& anim) {
    // A copy, since `update` changes the state. Its step of 0 leaves the snapped weights as they
    // are.
    Anim lying = anim;
    lying.snap(false, true, Stance::Standing);
    for (int round = 0; round < SETTLING_ROUNDS; ++round) {
        const float lowest = rig::lowest_point(lying, lying.update(0, {.down = true}, {}));
        if (!(lowest < RESTING_CLEARANCE)) break;
        lying.lying_lift += RESTING_CLEARANCE - lowest;
    }
    return lying.lying_lift;
}

}  // namespace

// The base takes `info` first, so `dims` can be used after the move, and `quirk` is declared ahead
// of the members worked out from it.
Anim::Anim(RigInfo info, std::uint32_t seed)
    : RigInfo(std::move(info)),
      quirk(roll(seed, Salt::Quirk)),
      arm_spread(0.15f * dims.stoutness + 0.06f * dims.bust + 0.05f),
      clock(static_cast<double>(17 * quirk)),
      blink_at(static_cast<double>(3 * quirk + 1)) {
    lying_lift = lying_lift_of(*this);
}

BoneFrame Anim::update(float dt, const RigInput& input, const Settings& settings) {
    // A NaN fails the comparison and becomes 0 too.
    dt = dt > 0 ? std::min(dt, LONGEST_STEP_SECONDS) : 0;
    const RigInput safe = made_safe(input);
    advance_state(*this, safe, dt);
    const rig::Gait gait = rig::advance_gait(*this, safe.moved, dt);

    Pose pose = rig::base_pose(*this, gait);
    rig::blend_stances(pose, *this, gait);
    rig::add_actions(pose, *this);
    rig::plant_feet(pose, *this, dt);
    rig::move_eyelids(pose, *this, settings.life);
    return finish(pose, input.stance, dt);
}

void Anim::snap(bool at_war, bool is_down, Stance wanted) {
    war = weight_if(at_war);
    down = weight_if(is_down);
    for (const StanceBlend& blend : STANCE_BLENDS) stance.*blend.weight = weight_if(blend.stance == wanted);
    cloak_hold.reset();
}

void Anim::cast_for(std::int64_t ms) {
    // Clamped while still an integer, so that no length is too large: 2500 gives 2.5 s. It
    // replaces the time left, and 0 or less ends the hold.
    cast_left = static_cast<float>(std::clamp<std::int64_t>(ms, 0, LONGEST_CAST_MS)) / 1000;
}

bool Anim::is_idle() const {
    // The weight outlasts `cast_left` while the hands sink, and is still 0 just after `cast_for`,
    // so both are tested.
    return speed < rig::WALKING_SPEED && cast < 0.001f && cast_left <= 0 && !strike_t && !hurt_t && !air_t && !land_t;
}

float Anim::wave(double rate, float spread) const {
    return static_cast<float>(std::sin(static_cast<double>(spread * quirk) + rate * clock));
}

}  // namespace ithmoor::toon
