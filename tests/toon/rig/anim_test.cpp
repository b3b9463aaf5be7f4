/*
 * Checks the animation of a figure by feeding `Anim` inputs tick by tick and measuring the
 * `BoneFrame` it returns. `step` and `run` advance the clock, `place_of` turns a frame into bone
 * places in the figure's space, and the small measuring helpers read palms, soles, joint angles
 * and eyelids from them. An `Anim` keeps its blends and timers between frames, so tests either run
 * long enough for them to settle or set a timer by hand and update by 0 seconds to look at one
 * exact moment.
 */
#include "toon/rig/anim.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gmock/gmock.h>

#include "base/splitmix.h"
#include "portrait/pose.h"
#include "toon/matchers.h"
#include "toon/math/scalar.h"
#include "toon/rig/limbs.h"
#include "world/elevation.h"

namespace ithmoor::toon {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

constexpr float TICK = 0.01f;
constexpr float INFINITE = std::numeric_limits<float>::infinity();
constexpr Sliders BUILDS[] = {{0.5f, 0.3f, 0.5f, 0.5f}, {0, 0, 0, 0}, {1, 1, 1, 1}};

// The fixed seed 7 gives each test the same habits, so a result depends on the gear, the build and
// the input alone.
Anim character(const Gear& gear = {}, const Sliders& build = BUILDS[0]) {
    const Dims dims = dims_of(build);
    return {{gear, rig::skel(dims, {}), dims, {}}, 7};
}

Anim swordsman() { return character({.shield = true, .sword = true}); }

// The input is a copy, so the distance for this tick is worked out afresh from the speed and does
// not pile up in the caller's input. A `moved` given by the caller is added to it.
BoneFrame step(Anim& anim, RigInput input = {}, const Settings& settings = {}) {
    input.moved += input.speed * TICK;
    return anim.update(TICK, input, settings);
}

// Takes the rounded number of ticks and returns the last frame: 0.2 s is 19 steps in the loop and
// one after it. However short the time, one step is taken.
BoneFrame run(Anim& anim, float seconds, const RigInput& input = {}) {
    for (long tick = 1; tick < std::lround(seconds / TICK); ++tick) step(anim, input);
    return step(anim, input);
}

// `bone_poses` alone is not yet in the figure's space; `placed` brings the bones there, so places
// of different bones can be compared.
M4 place_of(const BoneFrame& frame, Bone bone) { return portrait::placed(portrait::bone_poses(frame))[bone]; }

/// In the body bone's space.
V3 palm(const BoneFrame& frame, const Dims& dims, const Side& side) {
    // The palm lies 5 cm past the end of the forearm. Undoing the body's place keeps the result
    // free of the trunk's own sway and lean.
    return place_of(frame, Bone::Body).inverse() * (place_of(frame, side.elbow) * (DOWN * (dims.forearm_len + 0.05f)));
}

// Forward is -z, so the heel is at positive z from the ankle and the toe at negative z.
V3 heel(const BoneFrame& frame, const Dims& dims, const Side& side) {
    return place_of(frame, side.foot) * V3{0, -dims.ankle_y, rig::heel_length(dims)};
}

float lowest_point_of_soles(const BoneFrame& frame, const Dims& dims) {
    const V3 toe{0, -dims.ankle_y, -rig::toe_length(dims)};
    return std::min({heel(frame, dims, LEFT).y, heel(frame, dims, RIGHT).y, (place_of(frame, Bone::FootL) * toe).y,
                     (place_of(frame, Bone::FootR) * toe).y});
}

/// For a bone that turns about x alone.
float pitch(const BoneFrame& frame, Bone bone) {
    // A turn by a about x has x = sin(a/2) and w = cos(a/2). Taking the ratio gives the same angle
    // when all signs of the quaternion are flipped.
    return 2 * std::atan(frame.rotations[bone].x / frame.rotations[bone].w);
}

// As a share of the full closing turn: 0 is an unturned lid and 1 is a shut one.
float lid(const BoneFrame& frame) { return pitch(frame, Bone::LidL) / -2.8207965f; }

TEST(Quat, StandsForTheSameTurnWhicheverComponentIsLargest) {
    // Each axis has a different largest component, and the angles run from 0, where w is 1, to a
    // half turn, where w vanishes. Together they make each of the four components the largest at
    // least once.
    for (const V3 axis : {V3{3, 1, -1}, V3{1, -3, 1}, V3{-1, 1, 3}}) {
        for (const float angle : {0.0f, 0.7f, -2.8f, PI}) {
            const M3 turn = M3::about(normalised(axis), angle);
            EXPECT_THAT((portrait::bone_pose(Quat::of(turn), {}) * V3{1, 2, 3}), IsNear(turn * V3{1, 2, 3}));
        }
    }
}

TEST(Reach, StopsShortOfLockingOrFoldingTheElbow) {
    // With the palm 5 cm past the forearm, both halves of the arm are 0.3 m long and a locked arm
    // would reach 0.6 m.
    const Dims dims{.shoulder_y = 0.03f, .upper_arm_len = 0.3f, .forearm_len = 0.25f};
    const ArmAngles stretched = rig::reach(dims, FORWARD * 5, RIGHT);
    // An elbow bend of 0.1633 gives a reach of 0.6 * cos(0.0817) = 0.598 m, 2 mm short of locking.
    // The shoulder gives up half of the bend, so the palm still points at the target.
    EXPECT_THAT(stretched.shoulder, IsNear({.x = PI / 2 - 0.0817f}, 1e-4f));
    EXPECT_THAT(stretched.elbow, IsNear({.x = 0.1633f}, 1e-4f));
    // The other limit: a target at the shoulder is treated as 0.06 m away, since 0.06 / 0.6 is the
    // 0.1 in the arcsine.
    EXPECT_NEAR(rig::reach(dims, {}, LEFT).elbow.x, PI - 2 * std::asin(0.1f), 1e-5f);
}

TEST(Anim, TakesItsHabitsFromTheLooksSeed) {
    // `character()` serves only as the rig here; the seed given beside it replaces its 7.
    const Anim anim(character(), Look{.skin = 2, .build = 128}.seed());
    EXPECT_FLOAT_EQ(anim.quirk, 13938 / 65535.0f);
    // The clock starts somewhere in the first 17 seconds, depending on the quirk.
    EXPECT_FLOAT_EQ(static_cast<float>(anim.clock), 17 * anim.quirk);
}

TEST(Anim, BlendsEachWeightAtItsOwnRate) {
    // Each row names an input, the weight it drives and the value after 0.2 s. Seated, for
    // example, reaches 0.7, which is 3.5 a second, and speed gains 2.8, which is 14 a second. The
    // rows that pair `down` or a seat with another state show which one holds the other at 0.
    const struct {
        RigInput input;
        float (*weight)(const Anim&);
        float after_a_fifth_of_a_second;
    } cases[] = {
        {{.stance = Stance::Seated}, [](const Anim& anim) { return anim.stance.seated; }, 0.7f},
        {{.stance = Stance::HandsFolded}, [](const Anim& anim) { return anim.stance.hands_folded; }, 0.6f},
        {{.stance = Stance::OnGround}, [](const Anim& anim) { return anim.stance.on_ground; }, 0.5f},
        {{.stance = Stance::BentWalk}, [](const Anim& anim) { return anim.stance.bent_walk; }, 0.68f},
        {{.stance = Stance::Seated, .down = true}, [](const Anim& anim) { return anim.stance.seated; }, 0},
        {{.war = true}, [](const Anim& anim) { return anim.war; }, 0.8f},
        {{.war = true, .down = true}, [](const Anim& anim) { return anim.war; }, 0},
        {{.stance = Stance::Seated, .war = true}, [](const Anim& anim) { return anim.war; }, 0},
        {{.down = true}, [](const Anim& anim) { return anim.down; }, 0.26667f},
        {{.moved = 0.02f}, [](const Anim& anim) { return anim.speed; }, 2},
        {{.speed = 7}, [](const Anim& anim) { return anim.speed; }, 2.8f},
        {{.turn = -5}, [](const Anim& anim) { return anim.turn; }, -2},
    };
    for (const auto& row : cases) {
        Anim anim = character();
        run(anim, 0.2f, row.input);
        // The pointer difference is the row's index, so a failure tells which case broke.
        EXPECT_NEAR(row.weight(anim), row.after_a_fifth_of_a_second, 1e-4f) << "row " << &row - cases;
    }
}

TEST(Anim, NeverAdvancesByMoreThanAQuarterOfASecondNorBackwards) {
    // A long or infinite step is cut to 0.25 s; a negative one or NaN counts as 0, so the clock
    // cannot run back or be spoilt for good.
    for (const auto& [dt, advance] : {std::pair{0.5f, 0.25}, {INFINITE, 0.25}, {-1.0f, 0.0}, {NAN, 0.0}}) {
        Anim anim = character();
        const double before = anim.clock;
        (void)anim.update(dt, {}, {});
        EXPECT_EQ(anim.clock - before, advance) << dt;
    }
}

TEST(Anim, CountsAtMostTenMetresInOneFrame) {
    // The phase gains 3.4 for each metre: 9 m give 30.6, while 11 m are counted as 10 and give 34.
    // An infinite distance counts as none, not as ten metres.
    for (const auto& [moved, counted] : {std::pair{9.0f, 9.0}, {11.0f, 10.0}, {3e38f, 10.0}, {INFINITE, 0.0}}) {
        Anim anim = character();
        (void)anim.update(TICK, {.moved = moved, .speed = 2}, {});
        EXPECT_NEAR(anim.phase, 3.4 * counted, 1e-4) << moved;
    }
}

TEST(Anim, StillMovesAfterAMonth) {
    Anim anim = character();
    // A float near 2,592,000 has steps of 0.25, so adding a tick of 0.01 s to it would change
    // nothing and the figure would freeze.
    anim.clock = anim.phase = 30 * 24 * 3600;
    const BoneFrame idle = step(anim);
    EXPECT_NE(step(anim).positions[Bone::Body], idle.positions[Bone::Body]);
    const BoneFrame walking = run(anim, 1, {.speed = 2});
    EXPECT_NE(step(anim, {.speed = 2}).rotations[Bone::LegL], walking.rotations[Bone::LegL]);
}

TEST(Anim, IsBusyForAsLongAsEachActionLasts) {
    // A cast lasts its milliseconds plus 0.16 s, and the request is cut to between 0 and 10 s:
    // 25,000 ms give 10.16 s. A flight of 0.1 s leaves one busy tick, a longer one 0.31 s of
    // landing.
    const struct {
        void (*start)(Anim&);
        float seconds;
    } cases[] = {
        {[](Anim& anim) { anim.strike(); }, 0.55f},
        {[](Anim& anim) { anim.hurt(); }, 0.42f},
        {[](Anim& anim) { anim.cast_for(500); }, 0.66f},
        {[](Anim& anim) { anim.cast_for(25'000); }, 10.16f},
        {[](Anim& anim) { anim.cast_for(-5); }, 0},
        {[](Anim& anim) { run(anim, 0.1f, {.air = true}); }, 0.01f},
        {[](Anim& anim) { run(anim, 0.5f, {.air = true}); }, 0.31f},
        {[](Anim& anim) { run(anim, 1, {.speed = 3.1f}); }, 0.2f},
        {[](Anim& anim) { anim.snap(true, true, Stance::Seated); }, 0},
    };
    for (const auto& row : cases) {
        Anim anim = character();
        row.start(anim);
        float seconds = 0;
        // The limit of 20 s ends the loop when a figure never comes to rest, and the comparison
        // below then fails.
        for (; !anim.is_idle() && seconds < 20; seconds += TICK) step(anim);
        EXPECT_NEAR(seconds, row.seconds, 1.5f * TICK) << "row " << &row - cases;
    }
}

TEST(Anim, SwingsItsLegsByItsPaceAndItsSkirt) {
    // A skirt narrows the swing to 0.72 of its width, 0.6 to 0.432, and turning on the spot moves
    // the legs too.
    const struct {
        RigInput input;
        bool skirt;
        float widest_swing;
    } cases[] = {
        {{}, false, 0},
        {{.speed = 1}, false, 0.3f},
        {{.speed = 3}, false, 0.6f},
        {{.speed = 3}, true, 0.432f},
        {{.speed = 7}, false, 0.95f},
        {{.turn = 3}, false, 0.228f},
    };
    for (const auto& row : cases) {
        Anim anim = character({.skirt = row.skirt});
        float widest = 0;
        // Four seconds cover the speeding up and several strides, so the maximum is the full
        // forward swing.
        for (int tick = 0; tick < 400; ++tick) widest = std::max(widest, pitch(step(anim, row.input), Bone::LegL));
        EXPECT_NEAR(widest, row.widest_swing, 0.005f) << "row " << &row - cases;
    }
}

TEST(Anim, PutsItsPalmsWhereEachPoseWantsThem) {
    const Dims dims = character().dims;
    const auto expect_left_palm = [&](const BoneFrame& frame, V3 target) {
        EXPECT_THAT(palm(frame, dims, LEFT), IsNear(target, 1e-4f));
    };
    // One figure goes through all the poses in turn. A second each is enough for the last pose to
    // fade out and the next to settle, so the targets are met without a trace of the one before.
    Anim anim = character();
    expect_left_palm(run(anim, 1, {.war = true}), {-0.22f, dims.shoulder_y - 0.22f, -0.3f});
    expect_left_palm(run(anim, 1, {.stance = Stance::HandsFolded}),
                     {0.1f, dims.hip_y + 0.32f, -dims.waist_r * dims.depth - 0.04f});
    expect_left_palm(run(anim, 1, {.stance = Stance::OnGround}),
                     {-dims.hip_x - 0.06f, dims.hip_y + dims.thigh_r + 0.07f, -dims.thigh_len / 2});
    // Longer than the second that follows, so the palm is measured while the cast still goes on.
    anim.cast_for(2000);
    expect_left_palm(run(anim, 1),
                     {-dims.shoulder_x - 0.12f, dims.shoulder_y - 0.12f, -dims.chest_r * dims.depth - 0.3f});
}

TEST(Anim, RestsOnWhatIsUnderIt) {
    for (const Sliders& build : BUILDS) {
        Anim anim = character({}, build);
        const Dims dims = anim.dims;
        const BoneFrame seated = run(anim, 1, {.stance = Stance::Seated});
        // The underside of the thigh, times the figure's scale, has to meet a seat at 0.47
        // whatever the build.
        EXPECT_NEAR((place_of(seated, Bone::LegL).origin.y - dims.thigh_r) * dims.scale, 0.47f, 0.02f);
        EXPECT_THAT(heel(seated, dims, LEFT).y, AllOf(Ge(-0.01f), Le(0.11f))) << "only the shortest legs dangle";

        EXPECT_NEAR(heel(run(anim, 1, {.stance = Stance::OnGround}), dims, LEFT).y, 0, 0.08f);

        const BoneFrame lying = run(anim, 1, {.down = true});
        EXPECT_THAT(place_of(lying, Bone::Head).origin.y, AllOf(Ge(0.08f), Le(0.26f)));
        // Head and thigh joint at one height means the body lies level rather than propped up at
        // one end.
        EXPECT_NEAR(place_of(lying, Bone::Head).origin.y, place_of(lying, Bone::LegL).origin.y, 1e-5f);
    }
}

TEST(Anim, KeepsASoleOnTheGroundInTheBentWalk) {
    for (const Sliders& build : BUILDS) {
        Anim anim = character({}, build);
        const RigInput creeping{.speed = 1.6f, .stance = Stance::BentWalk};
        // Lets the stance and the speed settle first, so the hundred frames below look at the
        // steady walk. In each of them the lowest of both heels and toes has to touch the ground,
        // neither hovering nor sinking in.
        run(anim, 2, creeping);
        for (int tick = 0; tick < 100; ++tick) {
            ASSERT_NEAR(lowest_point_of_soles(step(anim, creeping), anim.dims), 0, 1e-4f);
        }
    }
}

TEST(Anim, TucksItsLegsOverAJumpAndHalfwayInALongerFall) {
    constexpr float JUMP = 0.8252981f;
    // The rig keeps its own copy of the movement rules' take-off speed and gravity, for it may not ask them.
    ASSERT_EQ(JUMP, static_cast<float>(world::elevation::jump_seconds()));
    // Around the end of the jump the tuck is a root of a sine that rounding must not take below 0.
    const std::pair<float, float> tucks[] = {
        {0, 0}, {JUMP / 6, 0.65975f}, {JUMP / 2, 1}, {std::nextafter(JUMP, 0.0f), 0}, {JUMP, 0.5f}, {5, 0.5f},
    };
    for (const auto& [seconds, tuck] : tucks) {
        Anim anim = character();
        // Sets the time in the air directly and updates by 0 s, so the tuck is read at that exact
        // moment. A sixth of the way through, the sine is 0.5 and the tuck 0.5 to the power 0.6,
        // or 0.65975, which bends the knee by -0.627.
        anim.air_t = seconds;
        EXPECT_NEAR(pitch(anim.update(0, {.air = true}, {}), Bone::KneeL), -0.95f * tuck, 1e-3f) << seconds;
    }
}

TEST(Anim, SquashesOnLandingByTheLengthOfTheFlight) {
    // A hop of 0.11 s lands without a squash, 0.26 s gives 0.75 of it and a long fall the whole.
    // At 0.75 the knee is bent by -1.25 * 0.75 = -0.9375, 0.07 s after landing.
    for (const auto& [flight, squash] : {std::pair{0.11f, 0.0f}, {0.26f, 0.75f}, {2.0f, 1.0f}}) {
        Anim anim = character();
        run(anim, flight, {.air = true});
        EXPECT_NEAR(pitch(run(anim, 0.07f), Bone::KneeL), -1.25f * squash, 1e-3f) << flight;
    }
}

TEST(Anim, LiftsEachFlapWithTheThighUnderIt) {
    // The front flap follows whichever thigh is further forward and the back flap the other, at
    // 0.9 of its angle, or 0.8 with a skirt: 0.5 gives 0.45 or 0.4. The back flap does not swing
    // forward past 0, and the last row meets the limits of 1.5 and -1.
    const struct {
        bool skirt;
        float bent_walk, left_thigh, right_thigh;
        float front, back;
    } cases[] = {
        // clang-format off
        {false, 0,  0.5f, -0.2f, 0.45f,   -0.18f},
        {true,  0, -0.2f,  0.5f, 0.4f,    -0.16f},
        {false, 1,  0.5f, -0.2f, 0.3825f, -0.153f},
        {true,  1,  0.5f, -0.2f, 0.5f,    -0.144f},
        {false, 0,  1,     0.5f, 0.9f,     0},
        {false, 0,  2,    -2,    1.5f,    -1},
        // clang-format on
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        Anim anim = character({.skirt = row.skirt});
        anim.stance.bent_walk = row.bent_walk;
        const Pose pose{.leg_l = {.x = row.left_thigh}, .leg_r = {.x = row.right_thigh}};
        // Calls `finish` with a pose made by hand, so the thigh angles are known exactly and no
        // walk cycle mixes in.
        const BoneFrame frame = anim.finish(pose, Stance::Standing, 0);
        EXPECT_NEAR(pitch(frame, Bone::FlapFront), row.front, 1e-5f);
        EXPECT_NEAR(pitch(frame, Bone::FlapBack), row.back, 1e-5f);
    }
}

TEST(Anim, TrailsItsCloakUnlessAShieldLiesOnIt) {
    // Takes the figure by value and measures how far back a point one unit down the cloak lies.
    // The tolerance leaves room for flutter.
    const auto hem_behind = [](Anim anim, bool war) {
        const BoneFrame frame = run(anim, 1, {.speed = 5, .war = war});
        return (portrait::bone_poses(frame)[Bone::Cloak] * DOWN).z;
    };
    EXPECT_NEAR(hem_behind(character(), false), 0.35f, 0.031f);
    EXPECT_NEAR(hem_behind(swordsman(), false), 0.08f, 0.031f);
    // In war the shield moves from the back to the arm, and the cloak flies as freely as without
    // one.
    EXPECT_NEAR(hem_behind(swordsman(), true), 0.35f, 0.031f);
}

TEST(Anim, DrawsAndGripsOnlyWhatItCarries) {
    // `drawn` follows the war state alone, even with nothing to draw, while a fist closes only on
    // something carried. Being down puts the weapons away.
    const struct {
        Gear gear;
        RigInput input;
        bool drawn, left_grip, right_grip;
    } cases[] = {
        {{.shield = true, .sword = true}, {}, false, false, false},
        {{.shield = true, .sword = true}, {.war = true}, true, true, true},
        {{.shield = true, .sword = true}, {.war = true, .down = true}, false, false, false},
        {{.sword = true}, {.war = true}, true, false, true},
        {{}, {.war = true}, true, false, false},
        {{.tool = true}, {.stance = Stance::Seated}, false, false, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        Anim anim = character(row.gear);
        const BoneFrame frame = run(anim, 1, row.input);
        // Scales are 1 for a shown part and 0 for a hidden one, so they compare directly with the
        // flags.
        EXPECT_EQ(frame.scales[Bone::SwordHand], row.drawn);
        EXPECT_EQ(frame.scales[Bone::ShieldArm], row.drawn);
        EXPECT_EQ(frame.scales[Bone::GripL], row.left_grip);
        EXPECT_EQ(frame.scales[Bone::GripR], row.right_grip);
    }
}

TEST(Anim, SwingsTheBladeThroughAStrikeWhileTheShieldStaysOnTheFist) {
    const std::pair<float, V3> blades[] = {
        {0, {0.12f, 0.55f, -0.85f}},
        {0.3f, {0.22f, 0.96f, -0.2f}},
        {0.5f, {0.12f, -0.45f, -0.88f}},
        {0.75f, {0.12f, 0.05f, -0.865f}},
    };
    for (const auto& [progress, blade] : blades) {
        Anim anim = swordsman();
        anim.strike_t = progress * Anim::STRIKE_SECONDS;
        const BoneFrame frame = anim.update(0, {}, {});
        // Everything is compared in the body's space, so a twist of the trunk during the strike
        // does not count as movement of the blade or shield.
        const M4 to_body = place_of(frame, Bone::Body).inverse();
        const M4 sword = to_body * place_of(frame, Bone::SwordHand);
        // The constant is the blade's direction in the hand bone's own space, a unit vector.
        EXPECT_THAT((sword.basis * V3{0, -0.85303366f, -0.52185589f}), IsNear(normalised(blade), 1e-4f)) << progress;

        const M4 fist = to_body * place_of(frame, Bone::GripL);
        const M4 shield = to_body * place_of(frame, Bone::ShieldArm);
        // The shield's face stays upright and turned 0.15 radians to the left through the whole
        // strike, and the next check keeps it at one spot in the fist.
        EXPECT_THAT(shield.basis * FORWARD, IsNear({-std::sin(0.15f), 0, -std::cos(0.15f)}));
        EXPECT_THAT(fist.inverse() * shield.origin, IsNear({0, -0.075f, -0.002f}));
    }
}

/// The seconds from each blink to the next, over ten minutes.
std::vector<float> blink_gaps(bool life) {
    Anim anim = character();
    std::vector<float> gaps;
    // Minus infinity stays so however much is added, so the first blink has no gap before it and
    // none is recorded.
    float since = -INFINITE;
    bool was_shut = false;
    for (int frame = 0; frame < 15'000; ++frame) {
        const bool shut = lid(anim.update(0.04f, {}, {.life = life})) > 0.6f;
        since += 0.04f;
        // Counts the frame in which the lid passes 0.6 on its way down, so a lid that stays shut
        // for several frames is one blink.
        if (shut && !was_shut) {
            if (since > 0) gaps.push_back(since);
            since = 0;
        }
        was_shut = shut;
    }
    return gaps;
}

TEST(Anim, BlinksEveryFewSecondsAndWithLifeSometimesTwice) {
    // At least 100 gaps in 600 s keeps their average at 6 s or less, on top of the limits on each
    // gap.
    EXPECT_THAT(blink_gaps(false), AllOf(testing::SizeIs(Ge(100)), Each(AllOf(Ge(2.3f), Le(6.5f)))));

    const std::vector<float> gaps = blink_gaps(true);
    const auto is_quick = [](float gap) { return gap < 0.6f; };
    EXPECT_THAT(std::count_if(gaps.begin(), gaps.end(), is_quick), AllOf(Ge(12), Le(45)));
    // Looks for two quick gaps in a row, which would be a triple blink. The value 0 is there
    // because `search_n` asks for one; the predicate ignores it.
    EXPECT_EQ(std::search_n(gaps.begin(), gaps.end(), 2, 0, [&](float gap, int) { return is_quick(gap); }), gaps.end());
}

TEST(Anim, ShowsItsStateInItsEyelids) {
    Anim anim = character();
    // Puts the next blink far beyond this test, so the lids show the state alone.
    anim.blink_at = 1000;
    EXPECT_NEAR(lid(run(anim, 1, {.war = true})), 0.2f, 1e-4f);
    EXPECT_EQ(step(anim, {.war = true}, {.life = false}).rotations[Bone::LidR], Quat{});
    anim.hurt();
    // Half of the 0.42 s that a flinch lasts, where the lids are closed furthest.
    EXPECT_NEAR(lid(run(anim, 0.21f)), 0.7f, 1e-4f);
    anim.face.lid_rest = 0.48f;
    EXPECT_NEAR(lid(run(anim, 1)), 0.48f, 1e-4f);
    EXPECT_NEAR(lid(run(anim, 1, {.down = true})), 0.9f, 1e-4f);
}

// Holds when rotations are unit length, bones keep their offsets apart from those allowed to
// slide, and each pair of stowed and held parts adds up to one shown.
bool is_sound(const BoneFrame& frame, const Skel& skel) {
    for (const Bone bone : enum_values<Bone>) {
        const auto [x, y, z, w] = frame.rotations[bone];
        const bool is_unit = std::abs(x * x + y * y + z * z + w * w - 1) < 1e-5f;
        const float slide = length(frame.positions[bone] - skel.offsets[bone]);
        // Written as a negated `<=` so that a NaN slide fails; `slide > 3` would be false for NaN
        // and let it through.
        if (!is_unit || !(slide <= (BoneFrame::slides(bone) ? 3 : 0))) return false;
    }
    const auto shows_one = [&](Bone a, Bone b) { return frame.scales[a] + frame.scales[b] == 1; };
    return shows_one(Bone::SwordHip, Bone::SwordHand) && shows_one(Bone::ShieldBack, Bone::ShieldArm) &&
           shows_one(Bone::OpenL, Bone::GripL) && shows_one(Bone::OpenR, Bone::GripR);
}

TEST(Anim, GivesSoundFramesWhateverItIsFed) {
    constexpr float NUMBERS[] = {0, 1e-42f, 0.016f, 0.05f, 0.21f, 2, 7, -3, 3e38f, -3e38f, INFINITE, -INFINITE, NAN};
    // A fixed seed makes a failing frame come back on each run.
    SplitMix64 random(11);
    const auto one_in = [&](std::uint64_t count) { return random.next() % count == 0; };
    const auto number = [&] { return NUMBERS[random.next() % std::size(NUMBERS)]; };
    // The last two builds lie far outside the sliders' range of 0 to 1.
    for (const Sliders& build : {BUILDS[0], Sliders{-9, -9, -9, -9}, Sliders{9, 9, 9, 9}}) {
        const Look look{.worn = {{.kind = "Satchel"}, {.kind = "Cloak"}}, .role = "player", .pinned = build};
        Anim anim(rig_info(look, {}), look.seed());
        RigInput input;
        for (int frame = 0; frame < 3000; ++frame) {
            if (one_in(6)) {
                const Stance stance = enum_values<Stance>[random.next() % enum_count<Stance>];
                // A braced list is evaluated from left to right, so the random draws keep their
                // order with every compiler. An input is held for about six frames on average,
                // long enough for blends to get under way.
                input = {number(), number(), number(), stance, one_in(2), one_in(5), one_in(4)};
            }
            if (one_in(9)) anim.strike();
            if (one_in(9)) anim.hurt();
            if (one_in(20)) anim.cast_for(400);
            if (one_in(50)) anim.snap(input.war, input.down, input.stance);
            ASSERT_TRUE(is_sound(anim.update(number(), input, {}), anim.skel)) << "frame " << frame;
        }
    }
}

TEST(Anim, SurvivesAFlinchThatEndsExactlyOnAFrame) {
    Anim anim = character();
    // The flinch's progress is exactly 1 here and a step of 0 s leaves it there, a moment that
    // ticks would hardly ever hit. A NaN from rounding at that end would fail `is_sound`.
    anim.hurt_t = Anim::HURT_SECONDS;
    EXPECT_TRUE(is_sound(anim.update(0, {}, {}), anim.skel));
}

}  // namespace
}  // namespace ithmoor::toon
