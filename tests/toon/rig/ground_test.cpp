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

Buf posed_in(const Figure& dressed, const BoneFrame& frame) {
    return portrait::posed(dressed, dressed.skel.joints(), portrait::bone_poses(frame)).body;
}

/// Whether a vertex of `body` shows in `frame`, rather than belonging to a copy scaled to nothing.
bool shows(const Buf& body, std::size_t vertex, const BoneFrame& frame) {
    const auto& weights = body.weights[vertex];
    const auto heaviest = static_cast<std::size_t>(std::ranges::max_element(weights) - weights.begin());
    return frame.scales[body.bones[vertex][heaviest]] > 0;
}

/// The height of the lowest vertex of `dressed` that shows in `frame`.
float lowest_in(const Figure& dressed, const BoneFrame& frame) {
    const Buf body = posed_in(dressed, frame);
    float lowest = std::numeric_limits<float>::infinity();
    for (std::size_t vertex = 0; vertex < body.positions.size(); ++vertex) {
        if (shows(body, vertex, frame)) lowest = std::min(lowest, body.positions[vertex].y);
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

TEST(Ground, AFigureThatFallsFromSittingOnTheGroundDoesNotDropIntoIt) {
    for (const std::uint8_t build : {std::uint8_t{0}, std::uint8_t{255}}) {
        for (const Look& look : {look_of(build, {}), look_of(build, {"Hose", "Shoes"})}) {
            const Figure dressed = figure(look, {Level::Near});
            Anim anim(rig_info(look, {}), look.seed());
            for (int frame = 0; frame < 200; ++frame) (void)anim.update(0.01f, {.stance = Stance::OnGround}, {});
            // As it begins to kneel, before it tips over.
            for (int frame = 0; frame < 20; ++frame) {
                EXPECT_GE(lowest_in(dressed, anim.update(0.01f, {.down = true}, {})), -SINKS)
                    << "build " << int{build} << ", " << look.worn.size() << " worn, frame " << frame;
            }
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

/// What a figure is asked to do for a number of frames of 10 ms.
struct Spell {
    RigInput input;
    int frames;
};

struct Change {
    const char* name;
    std::vector<Spell> spells;
    float most_deeper = 0;  ///< How much further below the ground than the rest of the figure the cloak may reach.
};

/// The worst of what a cloak does from frame to frame over a change.
struct CloakTrace {
    float deeper = 0;  ///< How much further below the ground than the rest of the figure it reaches.
    float turn = 0;    ///< Its bone's turn in one frame, in radians.
    float move = 0;    ///< Its bone's move in one frame, in metres.
};

/// With `dressed`, the cloak's lowest point is measured against the rest of the figure's in each frame.
CloakTrace trace_cloak(const Look& look, const Change& change, const Figure* dressed) {
    Anim anim(rig_info(look, {}), look.seed());
    BoneFrame last = anim.update(0.01f, {}, {});
    CloakTrace worst;
    for (const Spell& spell : change.spells) {
        for (int frame = 0; frame < spell.frames; ++frame) {
            const BoneFrame now = anim.update(0.01f, spell.input, {});
            worst.turn = std::max(worst.turn, turn_between(now.rotations[Bone::Cloak], last.rotations[Bone::Cloak]));
            worst.move = std::max(worst.move, length(now.positions[Bone::Cloak] - last.positions[Bone::Cloak]));
            last = now;
            if (!dressed) continue;
            const Buf posed = posed_in(*dressed, now);
            float cloak = 0;
            float rest = 0;
            for (std::size_t vertex = 0; vertex < posed.positions.size(); ++vertex) {
                if (!shows(posed, vertex, now)) continue;
                const bool on_cloak = std::ranges::find(posed.bones[vertex], Bone::Cloak) != posed.bones[vertex].end();
                float& lowest = on_cloak ? cloak : rest;
                lowest = std::min(lowest, posed.positions[vertex].y);
            }
            worst.deeper = std::max(worst.deeper, rest - cloak);
        }
    }
    return worst;
}

/// Radians in a frame of 10 ms: the cloth may follow the body briskly, but never in one jump.
constexpr float MOST_TURN = 0.12f;

/// A cloak's wearer: the build, and what is worn with the cloak.
struct CloakWearer {
    std::uint8_t build;
    std::vector<std::string> kinds;
};

/// Each wearer is a case of its own, for every frame of every change poses and skins the whole figure.
class CloakWearers : public testing::TestWithParam<CloakWearer> {};

TEST_P(CloakWearers, ACloakKeepsOutOfTheGroundAsWellAsTheBodyAsTheFigureSitsDownFallsAndGetsUp) {
    const RigInput running{.moved = 0.06f, .speed = 6};
    // Cloth gathered up and laid back a little later than the body moves. As a runner falls, the cloak's rear is caught
    // between the ground and the body tipping back onto it. Getting up from lying to sitting on the ground, the seat
    // sinks faster than the cloak may lie back without a jump.
    const Change changes[] = {
        {"sits on a seat and stands", {{{}, 50}, {{.stance = Stance::Seated}, 200}, {{}, 200}}, 0.02f},
        {"sits on the ground and stands", {{{}, 50}, {{.stance = Stance::OnGround}, 200}, {{}, 200}}, 0.02f},
        {"falls and gets up", {{{}, 50}, {{.down = true}, 200}, {{}, 200}}, 0.02f},
        {"falls from a seat and sits again",
         {{{.stance = Stance::Seated}, 200}, {{.down = true}, 200}, {{.stance = Stance::Seated}, 200}},
         0.02f},
        {"falls as it runs", {{running, 200}, {{.moved = 0.06f, .speed = 6, .down = true}, 200}}, 0.045f},
        {"falls from the ground and sits again",
         {{{.stance = Stance::OnGround}, 200}, {{.down = true}, 200}, {{.stance = Stance::OnGround}, 200}},
         0.13f},
    };
    const CloakWearer& wearer = GetParam();
    const Look look = look_of(wearer.build, wearer.kinds);
    const Figure dressed = figure(look, {Level::Near});
    for (const Change& change : changes) {
        const CloakTrace trace = trace_cloak(look, change, &dressed);
        EXPECT_LE(trace.deeper, change.most_deeper) << change.name;
        EXPECT_LE(trace.turn, MOST_TURN) << change.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Ground, CloakWearers,
                         testing::Values(CloakWearer{0, {"Cloak", "Hose"}}, CloakWearer{0, {"Cloak", "Robe", "Hood"}},
                                         CloakWearer{255, {"Cloak", "Hose"}},
                                         CloakWearer{255, {"Cloak", "Robe", "Hood"}}),
                         [](const testing::TestParamInfo<CloakWearer>& wearer) {
                             return "build" + std::to_string(wearer.param.build) + "_" + wearer.param.kinds[1];
                         });

TEST(Ground, ACloakFollowsTheBodyBrisklyButNeverInOneJump) {
    const RigInput running{.moved = 0.06f, .speed = 6};
    const Change changes[] = {
        {"falls from the ground and sits again",
         {{{.stance = Stance::OnGround}, 200}, {{.down = true}, 200}, {{.stance = Stance::OnGround}, 200}}},
        {"falls as it runs", {{running, 200}, {{.moved = 0.06f, .speed = 6, .down = true}, 200}}},
    };
    // Metres in a frame: about as fast as the body sits down.
    constexpr float MOST_MOVE = 0.05f;
    for (const std::uint8_t build : {std::uint8_t{0}, std::uint8_t{255}}) {
        for (const Look& look : {look_of(build, {"Cloak", "Hose"}), look_of(build, {"Cloak", "Robe", "Hood"})}) {
            for (const Change& change : changes) {
                const CloakTrace trace = trace_cloak(look, change, nullptr);
                EXPECT_LE(trace.turn, MOST_TURN)
                    << change.name << ", build " << int{build} << ", " << look.worn.size() << " worn";
                EXPECT_LE(trace.move, MOST_MOVE)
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
