/*
 * Checks what a figure carries and how its arms and shield keep clear of it. `rig_info` turns a
 * look into flags, boxes around worn things and probes on the arms; `rig::clear_arms` and
 * `rig::shield_back_position` then use these to move limbs and shield aside. The arm tests repeat
 * the nudging the slow way with `touches`, and the shield test works with boxes small enough to
 * check by hand.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include <gmock/gmock.h>

#include "toon/matchers.h"
#include "toon/rig/clearance.h"
#include "toon/rig/limbs.h"

namespace ithmoor::toon {
namespace {

// Carries something at both hips and on the back, so each box the tests look at is there.
RigInfo player() { return rig_info({.worn = {{.kind = "Satchel"}, {.kind = "Cloak"}}, .role = "player"}, {}); }

TEST(Gear, KnowsWhatIsCarried) {
    const auto flags = [](const Look& look) {
        const Gear gear = rig_info(look, {}).gear;
        return std::tuple(gear.sword, gear.shield, gear.skirt, gear.tool);
    };
    EXPECT_EQ(flags({.role = "guard"}), std::tuple(true, true, false, false));
    EXPECT_EQ(flags({.role = "clerk"}), std::tuple(false, false, true, false));
    EXPECT_EQ(flags({.worn = {{.kind = "Spear"}}}), std::tuple(false, false, false, true));

    const Gear plain = rig_info({}, {}).gear;
    EXPECT_FALSE(plain.scabbard || plain.satchel || plain.shield_back || plain.back.cloak);
}

TEST(Gear, BoxesLieWhereThingsAreWorn) {
    const auto [gear, skel, dims, face] = player();
    // Asserted rather than expected, since the boxes are dereferenced below and an empty one must
    // end the test.
    ASSERT_TRUE(gear.scabbard && gear.satchel && gear.shield_back && gear.back.torso && gear.back.cloak);
    EXPECT_LT(gear.scabbard->max.x, 0);
    EXPECT_GT(gear.satchel->min.x, dims.pelvis_r);
    EXPECT_LT(gear.satchel->max.y, dims.hip_y + 0.125f) << "the strap is left out";
    EXPECT_GT(gear.shield_back->min.z, 0);
    EXPECT_GE(gear.back.torso->min.z, 0);
    EXPECT_GE(gear.back.torso->min.y, dims.hip_y - 0.2f);
    EXPECT_LT(gear.back.cloak->min.y, dims.hip_y - dims.thigh_len / 2);
}

TEST(Gear, ProbesSampleEachForearmAndHandOnceInEveryCell) {
    const RigInfo info = player();
    for (const Side& side : SIDES) {
        const auto& probes = side.pick(info.gear.left, info.gear.right);
        std::set<std::tuple<float, float, float, Bone>> cells;
        std::set<Bone> bones;
        for (const LimbProbe& probe : probes) {
            // A probe keeps one offset for each joint, all meaning the same point at rest, so
            // blending the joints leaves it in place until one of them moves.
            const V3 rest = info.skel.rests[probe.joints[0]] * probe.offsets[0];
            EXPECT_THAT(info.skel.rests[probe.joints[1]] * probe.offsets[1], IsNear(rest));
            cells.emplace(std::floor(rest.x / 0.025f), std::floor(rest.y / 0.025f), std::floor(rest.z / 0.025f),
                          probe.joints[0]);
            bones.insert(probe.joints[0]);
        }
        // Two probes of one bone in the same 2.5 cm cell would merge in the set and make it
        // smaller than the list.
        EXPECT_EQ(cells.size(), probes.size());
        EXPECT_THAT(bones, testing::ElementsAre(side.elbow, side.hand));
    }
}

bool touches(const RigInfo& info, const ArmAngles& arm, const Side& side, const Bounds& box) {
    // Only this arm is moved; the other bones stay at rest, where the box was measured.
    PerBone<M4> bones = info.skel.rests;
    const rig::ArmBones posed = rig::arm_bones(info.dims, arm, side);
    bones[side.arm] = posed.upper_arm;
    bones[side.elbow] = posed.forearm;
    bones[side.hand] = posed.hand;
    const auto& probes = side.pick(info.gear.left, info.gear.right);
    return std::any_of(probes.begin(), probes.end(), [&](const LimbProbe& probe) {
        V3 position;
        for (int slot = 0; slot < 4; ++slot) {
            // Weighted blend of where each of the four joints would carry the probe, the usual
            // skinning sum.
            position += probe.weights[slot] * (bones[probe.joints[slot]] * probe.offsets[slot]);
        }
        // The box is widened by 3.5 cm, so the arm counts as touching before a probe reaches the
        // thing itself.
        return box.grown(0.035f).contains(position);
    });
}

TEST(Clearance, NudgesEachArmJustOutOfItsObstacle) {
    const RigInfo info = player();
    for (const Side& side : SIDES) {
        const Bounds obstacle = *side.pick(info.gear.scabbard, info.gear.satchel);
        int nudges = 0;
        for (const float swing : {-0.5f, -0.3f, -0.1f, 0.1f, 1.0f}) {
            ArmAngles expected{.shoulder = {.x = swing, .z = side.sign * 0.1f}};
            Pose pose;
            pose.set_arm(side, expected);
            rig::clear_arms(pose, info);
            // Tests before each nudge, so an arm that is already clear stays untouched, and stops
            // after 40. The exact comparisons below need the same small steps added in the same
            // order; one multiplication could round differently.
            for (int left = 40; left > 0 && touches(info, expected, side, obstacle); --left, ++nudges) {
                expected.shoulder += {0.02f, 0, 0.004f * side.sign};
                expected.elbow.x += 0.015f;
            }
            EXPECT_EQ(pose.arm(side).shoulder, expected.shoulder);
            EXPECT_EQ(pose.arm(side).elbow, expected.elbow);
        }
        // Without a swing that needed nudging, the comparisons above would prove nothing.
        EXPECT_GT(nudges, 0);
    }
}

TEST(Clearance, GivesUpOnAnArmThatCannotGetOut) {
    RigInfo info = player();
    info.gear.satchel = Bounds{V3::all(-9), V3::all(9)};
    Pose pose;
    rig::clear_arms(pose, info);
    // All 40 nudges are spent: 40 * 0.02 = 0.8 forward and 40 * 0.004 = 0.16 outwards.
    EXPECT_THAT(pose.arm_r, IsNear({0.8f, 0, 0.16f}));
}

TEST(Clearance, HangsTheShieldBehindTheClothAtItsHeightAndBesideTheSatchel) {
    RigInfo info{.gear = {.shield_back = Bounds{{-0.2f, 1, 0.1f}, {0.2f, 1.4f, 0.15f}}}};
    info.skel.offsets[Bone::Cloak] = {0, 1.5f, 0};
    const auto position = [&](float cloak_lift) {
        // Turns the cloak about its own joint at a height of 1.5, as lifting it does.
        return rig::shield_back_position(info, {}, rig::turned_about(M3::about_x(-cloak_lift), {0, 1.5f, 0}));
    };
    EXPECT_EQ(position(0), V3{});

    // Reaches far back, but its top at 0.9 is below the shield's foot at 1, so it must not push
    // the shield.
    info.gear.back.flap = Bounds{{-0.2f, 0.3f, 0}, {0.2f, 0.9f, 0.5f}};
    info.gear.back.torso = Bounds{{-0.2f, 0.7f, 0}, {0.2f, 1.2f, 0.125f}};
    // It rests 5 mm behind the rearmost cloth.
    EXPECT_THAT(position(0), IsNear({.z = 0.03f}));

    // None of the cloak's corners is at the shield's height. Lifted, its back is furthest out at the shield's foot.
    info.gear.back.cloak = Bounds{{-0.3f, 0.2f, 0}, {0.3f, 1.5f, 0.2f}};
    // The cloak's back at 0.2 plus 5 mm, less the shield's front at 0.1, gives 0.105.
    EXPECT_THAT(position(0), IsNear({.z = 0.105f}));
    // The shield's foot is 0.5 below the cloak's joint, so the lifted back stands at 0.209 + 0.155
    // = 0.364 there, and the shield moves by 0.269.
    EXPECT_THAT(position(0.3f), IsNear({.z = 0.2f / std::cos(0.3f) + 0.5f * std::tan(0.3f) - 0.095f}));

    info.gear.satchel = Bounds{{0.15f, 0.8f, 0}, {0.25f, 1, 0.3f}};
    // The shield's edge at 0.2 overlaps the satchel's at 0.15 by 5 cm; it moves aside by that and
    // 2.5 cm more, and its distance from the back stays as it was.
    EXPECT_THAT(position(0), IsNear({-0.075f, 0, 0.105f}));
}

}  // namespace
}  // namespace ithmoor::toon
