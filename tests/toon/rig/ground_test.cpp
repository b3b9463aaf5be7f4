#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "portrait/pose.h"
#include "toon/dress/figure.h"
#include "toon/rig/anim.h"
#include "toon/rig/rig_info.h"

// How a dressed figure rests on the ground: lying, and on its feet.

namespace ithmoor::toon {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

/// How far below the ground anything may reach, and how far above it the lowest point of a resting figure may stay.
constexpr float SINKS = 0.001f;
constexpr float FLOATS = 0.01f;

/// The height of the lowest vertex of `dressed` that shows in `frame`.
float lowest_in(const Figure& dressed, const BoneFrame& frame) {
    const PerBone<M4> poses = portrait::bone_poses(frame);
    const Buf body = portrait::posed(dressed, dressed.skel.joints(), poses).body;
    float lowest = std::numeric_limits<float>::infinity();
    for (std::size_t vertex = 0; vertex < body.positions.size(); ++vertex) {
        const auto& weights = body.weights[vertex];
        const auto heaviest = static_cast<std::size_t>(std::ranges::max_element(weights) - weights.begin());
        if (frame.scales[body.bones[vertex][heaviest]] > 0) lowest = std::min(lowest, body.positions[vertex].y);
    }
    return lowest;
}

/// The same once the figure has settled into what `input` asks for.
float lowest_of(const Look& look, const RigInput& input) {
    const Figure dressed = figure(look, {Level::Near});
    Anim anim(rig_info(look, {}), look.seed());
    for (int frame = 0; frame < 200; ++frame) (void)anim.update(0.01f, input, {});
    return lowest_in(dressed, anim.update(0, input, {}));
}

Look look_of(std::uint8_t build, const std::vector<std::string>& kinds, std::string role = "") {
    Look look{.build = build, .role = std::move(role)};
    for (const std::string& kind : kinds) look.worn.push_back({.kind = kind});
    return look;
}

TEST(Ground, ADownedFigureLiesOnWhatStandsOutMostOfAllThatItWears) {
    for (const std::uint8_t build : {std::uint8_t{0}, std::uint8_t{255}}) {
        const Look looks[] = {
            look_of(build, {}),
            look_of(build, {"Hat", "Backpack", "Boots"}),
            look_of(build, {"Robe", "Hood"}),
            look_of(build, {}, "guard"),
        };
        for (const Look& look : looks) {
            EXPECT_THAT(lowest_of(look, {.down = true}), AllOf(Ge(-SINKS), Le(FLOATS)))
                << "build " << int{build} << ", " << look.worn.size() << " worn, role " << look.role;
        }
    }
}

TEST(Ground, ACloakUnderADownedFigureStaysOutOfTheGround) {
    for (const std::uint8_t frame : {std::uint8_t{0}, std::uint8_t{2}}) {
        Look look = look_of(0, {"Cloak", "Hose"});
        look.body_frame = frame;
        const Figure dressed = figure(look, {Level::Near});
        Anim anim(rig_info(look, {}), look.seed());
        anim.snap(false, true, Stance::Standing);
        // Over a whole stir of the cloak in the air.
        for (int step = 0; step < 40; ++step) {
            EXPECT_GE(lowest_in(dressed, anim.update(0.1f, {.down = true}, {})), -SINKS)
                << "frame " << int{frame} << ", step " << step;
        }
    }
}

TEST(Ground, NeitherASkirtNorTheSeatOfWhatIsWornGoesIntoTheGroundAsTheFigureSits) {
    const RigInput stances[] = {{.stance = Stance::Seated}, {.stance = Stance::OnGround}};
    for (const std::uint8_t build : {std::uint8_t{0}, std::uint8_t{255}}) {
        const Look looks[] = {
            look_of(build, {"Robe"}),   look_of(build, {"Gown"}),     look_of(build, {"Kirtle", "Hose"}),
            look_of(build, {"Braies"}), look_of(build, {"Trousers"}), look_of(build, {}, "smith"),
        };
        for (const Look& look : looks) {
            for (const RigInput& input : stances) {
                EXPECT_GE(lowest_of(look, input), -SINKS)
                    << look.worn.size() << " worn, role " << look.role << ", build " << int{build} << ", stance "
                    << static_cast<int>(input.stance);
            }
        }
    }
}

TEST(Ground, ACloakIsGatheredUpAndLaidBackOffTheGroundUnderAFigureThatSits) {
    for (const Stance stance : {Stance::Seated, Stance::OnGround}) {
        for (const std::uint8_t build : {std::uint8_t{0}, std::uint8_t{255}}) {
            // Its front edges, open and forward of the body, are lowest once it lies back.
            EXPECT_GE(lowest_of(look_of(build, {"Cloak", "Hose"}), {.stance = stance}), -SINKS)
                << "build " << int{build} << ", stance " << static_cast<int>(stance);
        }
    }
}

/// The angle between the turns that two unit quaternions stand for.
float turn_between(const Quat& a, const Quat& b) {
    const float cosine = std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2 * std::acos(std::min(cosine, 1.0f));
}

TEST(Ground, ACloakLiesBackAndComesUpAgainAsCloth) {
    struct Spell {
        RigInput input;
        int frames;
    };
    struct Change {
        const char* name;
        std::vector<Spell> spells;
    };
    const RigInput running{.moved = 0.06f, .speed = 6};
    const Change changes[] = {
        {"sits on a seat and stands", {{{}, 50}, {{.stance = Stance::Seated}, 200}, {{}, 200}}},
        {"sits on the ground and stands", {{{}, 50}, {{.stance = Stance::OnGround}, 200}, {{}, 200}}},
        {"falls from the ground and sits again",
         {{{.stance = Stance::OnGround}, 200}, {{.down = true}, 200}, {{.stance = Stance::OnGround}, 200}}},
        {"falls as it runs", {{running, 200}, {{.moved = 0.06f, .speed = 6, .down = true}, 200}}},
    };
    // Radians in a frame of 10 ms: the cloth may follow the body briskly, but never in one jump.
    constexpr float MOST_TURN = 0.03f;
    for (const std::uint8_t build : {std::uint8_t{0}, std::uint8_t{255}}) {
        for (const Look& look : {look_of(build, {"Cloak", "Hose"}), look_of(build, {"Cloak", "Robe", "Hood"})}) {
            for (const Change& change : changes) {
                Anim anim(rig_info(look, {}), look.seed());
                Quat last = anim.update(0.01f, {}, {}).rotations[Bone::Cloak];
                float worst = 0;
                for (const Spell& spell : change.spells) {
                    for (int frame = 0; frame < spell.frames; ++frame) {
                        const Quat now = anim.update(0.01f, spell.input, {}).rotations[Bone::Cloak];
                        worst = std::max(worst, turn_between(now, last));
                        last = now;
                    }
                }
                EXPECT_LE(worst, MOST_TURN)
                    << change.name << ", build " << int{build} << ", " << look.worn.size() << " worn";
            }
        }
    }
}

TEST(Ground, WhatHangsOnItsOwnBoneDoesNotLiftAFigureThatSitsOnTheGround) {
    for (const std::uint8_t build : {std::uint8_t{0}, std::uint8_t{255}}) {
        EXPECT_THAT(lowest_of(look_of(build, {}, "guard"), {.stance = Stance::OnGround}), AllOf(Ge(-SINKS), Le(FLOATS)))
            << "build " << int{build};
    }
}

TEST(Ground, FeetStandOnTheSolesOfWhatTheyWear) {
    const RigInput stances[] = {{.stance = Stance::HandsFolded}, {.speed = 1.6f, .stance = Stance::BentWalk}};
    for (const char* shoes : {"Boots", "Shoes"}) {
        for (const RigInput& input : stances) {
            const Look look = look_of(255, {shoes, "Trousers"});
            EXPECT_GE(lowest_of(look, input), -SINKS) << shoes << ", stance " << static_cast<int>(input.stance);
        }
    }
}

TEST(Ground, NoSoleSinksAsTheBodyBreathesOrFlinches) {
    const RigInput stances[] = {{}, {.war = true}};
    for (const char* shoes : {"Boots", "Shoes"}) {
        Look look = look_of(255, {shoes, "Hose"});
        look.body_frame = 2;
        const Figure dressed = figure(look, {Level::Near});
        for (const RigInput& input : stances) {
            Anim anim(rig_info(look, {}), look.seed());
            for (int frame = 0; frame < 100; ++frame) (void)anim.update(0.01f, input, {});
            // Over a breath, then through a flinch.
            for (int frame = 0; frame < 600; ++frame) {
                if (frame == 500) anim.hurt();
                ASSERT_GE(lowest_in(dressed, anim.update(0.01f, input, {})), -SINKS)
                    << shoes << (input.war ? ", at war" : ", idle") << ", frame " << frame;
            }
        }
    }
}

TEST(Ground, NoSoleSinksWhileTheBodyEasesIntoAnotherStance) {
    // Out of the stance at war into the bent walk the two gaits mix, and the body eases down to its new height.
    const Look look = look_of(128, {"Shoes"});
    const Figure dressed = figure(look, {Level::Near});
    Anim anim(rig_info(look, {}), look.seed());
    const RigInput at_war{.war = true};
    const RigInput creeping{.speed = 1.6f, .stance = Stance::BentWalk};
    for (int frame = 0; frame < 200; ++frame) (void)anim.update(0.01f, at_war, {});
    for (int frame = 0; frame < 40; ++frame) {
        EXPECT_GE(lowest_in(dressed, anim.update(0.01f, creeping, {})), -SINKS) << "frame " << frame;
    }
}

}  // namespace
}  // namespace ithmoor::toon
