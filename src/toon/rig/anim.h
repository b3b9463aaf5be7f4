#pragma once

#include <cstdint>
#include <optional>

#include "base/named_enum.h"
#include "toon/rig/bone_frame.h"
#include "toon/rig/pose.h"
#include "toon/rig/rig_info.h"

namespace ithmoor::toon {

/// In the order of the numbers that scripts pass.
ITHMOOR_NAMED_ENUM(Stance, Standing, Seated, HandsFolded, OnGround, BentWalk);

/// What a character is doing in one frame. Any value is fine: a number that is not finite counts as 0.
struct RigInput {
    float moved = 0;  ///< Metres since the last frame.
    float speed = 0;  ///< Metres a second; 0 derives it from `moved`.
    float turn = 0;   ///< The rate of turning, positive to the left.
    Stance stance = Stance::Standing;
    bool war = false;
    bool down = false;
    bool air = false;
};

/// How far a character is into each stance, from 0 to 1. What they leave over is plain standing.
struct StanceWeights {
    float seated = 0;
    float hands_folded = 0;
    float on_ground = 0;
    float bent_walk = 0;
};

/// Seconds since something began; none while it is not going on.
using Timer = std::optional<float>;

/// The motion of one character. There are no clips: every frame is computed from the character's measures and this
/// state. Nothing allocates after construction.
struct Anim : RigInfo {
    static constexpr float STRIKE_SECONDS = 0.55f;
    static constexpr float HURT_SECONDS = 0.42f;
    static constexpr float LANDING_SECONDS = 0.3f;

    /// Standing at rest. `seed` is the look's, so that every client shows a character with the same habits.
    Anim(RigInfo info, std::uint32_t seed);

    /// Advances by `dt` seconds, at most a quarter and never backwards. Of the settings only `life` counts.
    [[nodiscard]] BoneFrame update(float dt, const RigInput& input, const Settings& settings);

    /// Turns a pose into bones: lays it down as far as the character is down, keeps its arms out of its gear, swings
    /// its cloth, and draws or stows its weapons. `wanted` is the stance asked for, whatever the weights are; `dt` is
    /// the time since the last frame, which the cloth follows the body in.
    [[nodiscard]] BoneFrame finish(Pose pose, Stance wanted, float dt);

    /// Takes up a posture at once, without blending into it.
    void snap(bool at_war, bool is_down, Stance wanted);

    /// These two start over if they are running.
    void strike() { strike_t = 0; }
    void hurt() { hurt_t = 0; }

    /// Holds the hands up for this long from now, at most 10 seconds.
    void cast_for(std::int64_t ms);

    /// Neither moving nor in the middle of an action. War, stances, turning and being down do not count.
    [[nodiscard]] bool is_idle() const;

    /// A sine of the clock at `rate` radians a second. Characters differ in its phase by up to `spread` radians.
    [[nodiscard]] float wave(double rate, float spread) const;

    float quirk;       ///< From 0 to 1; what keeps a crowd out of step.
    float arm_spread;  ///< The angle at which the arms hang clear of the body.

    // What grows without end is a double: a float would stop advancing within two days.
    double clock;
    double phase = 0;  ///< Of the gait, a full turn to two steps.
    double blink_at;
    std::optional<double> double_at;  ///< When the last second blink of a pair was due.

    float speed = 0;  ///< Smoothed, as is `turn`.
    float turn = 0;
    float war = 0;  ///< This and the next two are weights from 0 to 1.
    float down = 0;
    float cast = 0;
    StanceWeights stance;

    float cast_left = 0;  ///< Seconds.
    Timer strike_t;
    Timer hurt_t;
    Timer air_t;
    Timer land_t;
    float land_force = 0;  ///< From 0 to 1, by the length of the flight.

    /// How much higher than the bare body's own depth allows the figure lies down, so that it rests on all that it
    /// wears and nothing goes into the ground.
    float lying_lift = 0;

    /// How the cloak keeps off the ground, as it eases towards what the ground asks: how far back it lies, in radians
    /// (forwards where negative), and how far up it is gathered, in metres. None until the next frame after a posture
    /// is taken up at once, which takes it up at once too.
    struct CloakHold {
        float laid_back = 0;
        float raised = 0;
    };
    std::optional<CloakHold> cloak_hold;

    float sole = 0;         ///< The height at which planting the feet last left the body.
    float sole_change = 0;  ///< How far that was from the height that it was easing towards.
};

}  // namespace ithmoor::toon
