/*
 * Drives an IthmoorToonRig by its script methods and compares what it writes to a Skeleton3D with
 * the frames of a toon::Anim twin. The comparison is exact, so the twin has to get the same input
 * as the rig, in the same order. A rig shows frames only once setup has given it a skeleton. The
 * tests run once for each Entry.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "host/host.h"
#include "toon/rig/anim.h"

namespace ithmoor::host {
namespace {

using toon::Bone;
using toon::Stance;

// The same look as guard() below, which the rig gets as a dictionary; if the two differed, so
// would the frames of rig and twin.
const toon::Look GUARD{.skin = 2, .build = 128, .role = "guard"};

Value guard() { return Dictionary{{"skin", 2}, {"build", 128}}; }

toon::V3 v3(Vector3 v) { return {v.x, v.y, v.z}; }

class ToonRig : public testing::TestWithParam<Entry> {
protected:
    // A failed ASSERT leaves only this helper, so the calling test still runs on.
    void set_up_guard() { ASSERT_EQ(rig.call("setup", guard(), "guard", node), true); }

    void stand(double dt = 0.02, std::int64_t stance = 0) {
        rig.call("update", dt, 0.0, 0.0, 0.0, false, false, stance, 0.0, false);
    }

    void expect_shown(const toon::BoneFrame& frame) const {
        for (const Bone bone : enum_values<Bone>) {
            const Skeleton::Bone& shown = node.skeleton().bones[index_of(bone)];
            const auto [x, y, z, w] = frame.rotations[bone];
            EXPECT_EQ(shown.rotation, (Quaternion{x, y, z, w})) << shown.name;
            EXPECT_EQ(v3(shown.position), frame.positions[bone]) << shown.name;
            // A bone that the frame scales to 0 is shown at 0.0001, and any other at full size.
            EXPECT_EQ(v3(shown.scale), toon::V3::all(frame.scales[bone] == 0 ? 0.0001f : 1)) << shown.name;
        }
    }

    Host host{{.entry = GetParam()}};
    const Object rig = host.create("IthmoorToonRig");
    const Object node = host.create("Skeleton3D");
    toon::Anim twin{toon::rig_info(GUARD, {}), GUARD.seed()};
};

INSTANTIATE_TEST_SUITE_P(, ToonRig, testing::Values(Entry::Variant, Entry::Typed), testing::PrintToStringParamName());

TEST_P(ToonRig, OffersItsMethodsInOrder) {
    EXPECT_THAT(host.class_info("IthmoorToonRig").method_signatures(),
                testing::ElementsAre("setup(look: Dictionary, role: String, skeleton: Skeleton3D) -> bool",
                                     "update(dt: float, moved: float, speed: float, turn: float, war: bool, "
                                     "down: bool, stance: int, distance: float, air: bool)",
                                     "snap(war: bool, down: bool, stance: int)", "strike()", "cast(ms: int)", "hurt()",
                                     "const is_idle() -> bool"));
}

TEST_P(ToonRig, DoesNothingUntilItHasASkeleton) {
    const Object freed = host.create("Skeleton3D");
    freed.free();
    for (const Object& refused : {Object(), freed, rig}) {
        EXPECT_TRUE(rig.try_call("setup", guard(), "guard", refused).failed());
    }
    // These calls must leave no trace: a remembered strike would make is_idle false below.
    rig.call("snap", true, true, 1);
    rig.call("strike");
    rig.call("cast", 500);
    rig.call("hurt");
    stand();
    EXPECT_EQ(rig.call("is_idle"), true);
}

TEST_P(ToonRig, BuildsTheBonesThatTheBuildersSkinIsBoundTo) {
    // The second setup must replace the bones of this one, not add to them, or the count below
    // would exceed 30.
    rig.call("setup", Dictionary{}, "", node);
    set_up_guard();
    const Value built = host.create("IthmoorToon").call("build", guard(), "guard");
    const Skin skin = Object(built["skin"]).skin();
    const Skeleton& skeleton = node.skeleton();
    ASSERT_EQ(skeleton.bones.size(), 30);
    EXPECT_EQ(v3(skeleton.node_scale), toon::V3::all(static_cast<float>(built["scale"].as<double>())));
    for (const auto& [bone, bind_pose] : skin.binds) {
        EXPECT_EQ(skeleton.bones[bone].name, toon::BONES.values[bone].name);
        toon::V3 miss = v3(bind_pose.origin);
        // A bind origin is the joint's position negated, and the rest origins up to the root add
        // up to that position, so the sum is almost zero: -1.5 from a bind cancels 1.0 + 0.5 from
        // two rests.
        for (auto up = bone; up >= 0; up = skeleton.bones[up].parent) miss += v3(skeleton.bones[up].rest.origin);
        EXPECT_LT(length(miss), 1e-6f) << skeleton.bones[bone].name;
    }
}

TEST_P(ToonRig, ShowsEveryFrameOfTheAnimation) {
    set_up_guard();
    const auto play = [&](const toon::RigInput& input) {
        // 0.125 is exact as a double and as a float, so rig and twin advance by the same time.
        for (int frame = 0; frame < 4; ++frame) {
            rig.call("update", 0.125, input.moved, input.speed, input.turn, input.war, input.down,
                     index_of(input.stance), 50.0, input.air);
            expect_shown(twin.update(0.125f, input, {}));
            EXPECT_EQ(rig.call("is_idle"), twin.is_idle());
        }
    };
    play({.moved = 0.3f, .speed = 2, .turn = -1, .war = true});
    rig.call("strike");
    twin.strike();
    play({.air = true});
    rig.call("hurt");
    twin.hurt();
    play({.stance = Stance::BentWalk});
    rig.call("cast", 300);
    twin.cast_for(300);
    play({});
    rig.call("snap", false, true, 3);
    twin.snap(false, true, Stance::OnGround);
    play({.down = true});
}

TEST_P(ToonRig, WritesOnlyWhatHasChangedSinceItsSetup) {
    for (int setups = 0; setups < 2; ++setups) {
        set_up_guard();
        const Skeleton::Writes before = node.skeleton().writes;
        stand();
        const Skeleton::Writes first = node.skeleton().writes;
        // The second round expects four again, so a new setup must forget what was already shown.
        EXPECT_EQ(first.scales - before.scales, 4);
        stand(0);
        const Skeleton::Writes second = node.skeleton().writes;
        EXPECT_EQ(second.rotations, first.rotations);
        EXPECT_EQ(second.scales, first.scales);
        EXPECT_EQ(second.positions - before.positions, 6);
    }
}

TEST_P(ToonRig, TakesUnknownStancesAndUnfitNumbersAsZero) {
    set_up_guard();
    // Cut to a byte, 257 and -255 would both become the valid stance 1, so the range must be
    // checked before narrowing.
    for (const std::int64_t stance : {5, 257, -1, -255}) {
        rig.call("snap", false, false, stance);
        rig.call("update", 0.25, 1e300, std::numeric_limits<double>::infinity(), std::nan(""), false, false, stance,
                 0.0, false);
        expect_shown(twin.update(0.25f, {}, {}));
    }
}

TEST_P(ToonRig, RestsOnceItsSkeletonIsFreed) {
    set_up_guard();
    rig.call("strike");
    node.free();
    // The updates cover a whole second, yet the strike stays pending, as the rig stands still
    // without its skeleton.
    for (int frame = 0; frame < 4; ++frame) stand(0.25);
    EXPECT_EQ(rig.call("is_idle"), false);
}

}  // namespace
}  // namespace ithmoor::host
