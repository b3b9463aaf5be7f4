/*
 * Checks the stored kit against what other code relies on: the order of pieces, their bones and
 * zones, and where their geometry lies. Checks that depend on frame and level run through
 * for_each_frame_and_level, and confirm the names of an item's pieces where they then pick several
 * by index. Where the build of a body matters, thinnest_and_stoutest supplies both extremes and
 * fitted moves single vertices to them. All tests read one shared kit, so a piece is copied before
 * it is changed.
 */
#include <algorithm>
#include <cstring>
#include <future>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "toon/body/fit.h"
#include "toon/geometry/grid.h"
#include "toon/kit/kit.h"
#include "toon/kit/kit_finish.h"
#include "toon/look/outfit.h"
#include "toon/matchers.h"
#include "toon/volume.h"
#include "toon/wardrobe/wardrobe.h"

namespace ithmoor::toon {
namespace {

using testing::Each;
using testing::ElementsAre;

nlohmann::json stored_document() {
    const std::span<const std::uint8_t> file = kit::stored_file();
    std::uint32_t size = 0;
    // A GLB has the size of its JSON chunk at byte 12 and the text from byte 20. memcpy needs no
    // aligned address.
    std::memcpy(&size, &file[12], sizeof size);
    return nlohmann::json::parse(file.subspan(20, size));
}

template <class Check>
void for_each_frame_and_level(Check check) {
    for (const Frame frame : enum_values<Frame>) {
        for (const Level level : enum_values<Level>) {
            // Names the pair in any failure below. An ASSERT in check leaves only that call, so
            // the other pairs still run.
            SCOPED_TRACE(testing::Message() << name_of(frame) << ", " << name_of(level));
            check(frame, level);
        }
    }
}

std::vector<std::string> names_of(std::span<const Piece> pieces) {
    std::vector<std::string> names;
    for (const Piece& piece : pieces) names.push_back(piece.name);
    return names;
}

V3 fitted(const Fit& fit, const Piece& piece, std::size_t vertex) {
    return fit.point(piece.positions[vertex], piece.joints[vertex], piece.weights[vertex]);
}

std::array<Fit, 2> thinnest_and_stoutest(Frame frame) {
    const auto fit = [frame](std::uint8_t build) {
        // Build also feeds the seed of a Look, so the two fits may differ in more than stoutness.
        return Fit(frame, dims_of(Look{.body_frame = static_cast<std::uint8_t>(frame), .build = build}.sliders()));
    };
    return {fit(0), fit(255)};
}

/// Every edge is run along as often one way as the other, and the faces enclose a volume.
bool is_closed_and_faces_outwards(const Piece& piece) {
    // Holds, for each pair of grid points, how often an edge runs one way less how often it runs
    // the other. Neighbours with the same winding run along their shared edge in opposite
    // directions and cancel out; a lone triangle would leave six entries at 1 or -1.
    std::map<std::pair<GridPoint, GridPoint>, int> balance;
    for (std::size_t triangle = 0; triangle < triangle_count(piece.indices); ++triangle) {
        const auto [a, b, c] = triangle_at(piece.indices, triangle);
        const std::vector<V3>& at = piece.positions;
        for (const auto& [start, end] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
            // Vertices at one place can have different indices, so edges are matched by rounded
            // position.
            const GridPoint from = GridPoint::nearest(at[start], 997);
            const GridPoint to = GridPoint::nearest(at[end], 997);
            ++balance[{from, to}];
            --balance[{to, from}];
        }
    }
    // A solid turned inside out balances too; only the sign of its volume gives it away. The piece
    // must have at least one vertex.
    return volume_of(piece, piece.positions.front()) > 0 &&
           std::all_of(balance.begin(), balance.end(), [](const auto& edge) { return edge.second == 0; });
}

TEST(StoredKit, ThreadsShareOneKit) {
    const auto ask = [] { return kit::kit().item("spear", Frame::Neutral, Level::Near).data(); };
    // The async policy forces a second thread. The default one may put the call off until get()
    // and run it on this thread.
    auto other = std::async(std::launch::async, ask);
    const Piece* own = ask();
    // Two null pointers would pass the comparison below.
    EXPECT_NE(own, nullptr);
    EXPECT_EQ(other.get(), own);
}

TEST(StoredKit, HoldsEveryItemAsClosedSolids) {
    const nlohmann::json nodes = stored_document()["nodes"];
    std::set<std::string> items;
    // Each node must have extras with an item, because operator[] on const JSON does not allow a
    // missing key.
    for (const nlohmann::json& node : nodes) items.emplace(node["extras"]["item"]);
    EXPECT_EQ(nodes.size(), 1332u);
    EXPECT_EQ(items.size(), 94u);

    for_each_frame_and_level([&](Frame frame, Level level) {
        for (const std::string& item : items) {
            const std::span<const Piece> pieces = kit::kit().item(item, frame, level);
            EXPECT_FALSE(pieces.empty()) << item;
            // The frames differ only in their measures, and this check is slow.
            if (frame != Frame::Feminine) continue;
            for (const Piece& piece : pieces) {
                // The finish is no solid: it lies over the pack in sets of four vertices.
                EXPECT_TRUE(piece.name == "rucksack_finish" || is_closed_and_faces_outwards(piece)) << piece.name;
            }
        }
    });
}

TEST(StoredKit, SuppliesWhatTheWardrobeDoesNot) {
    const std::vector<std::string_view> garments = wardrobe::garment_names();
    for (const Tool tool : enum_values<Tool>) {
        const Outfit laden{
            .gloves = WHITE, .satchel = WHITE, .rucksack = WHITE, .sword = true, .shield = true, .tool = tool};
        for (const Worn& worn : laden.items()) {
            // A single frame and level is enough here, because HoldsEveryItemAsClosedSolids looks
            // for the stored items in all of them.
            EXPECT_TRUE(std::count(garments.begin(), garments.end(), worn.name) == 1 ||
                        !kit::kit().item(worn.name, Frame::Neutral, Level::Near).empty())
                << worn.name;
        }
    }
}

TEST(StoredKit, HandsHaveAnOpenAndAGrippingShape) {
    for_each_frame_and_level([](Frame frame, Level level) {
        const auto body = kit::kit().item("body", frame, level);
        const auto gloves = kit::kit().item("gloves", frame, level);
        // Hands come twice: 3 and 7 are open, 10 and 11 grip. ASSERT settles the length before
        // those indices are used.
        ASSERT_THAT(names_of(body), ElementsAre("torso", "neck", "arm_l", "hand_l", "leg_l", "foot_l", "arm_r",
                                                "hand_r", "leg_r", "foot_r", "hand_l", "hand_r"));
        ASSERT_THAT(names_of(gloves), ElementsAre("glove_l", "glove_r", "glove_l", "glove_r"));
        const auto shapes = ElementsAre(Bone::OpenL, Bone::OpenR, Bone::GripL, Bone::GripR);
        EXPECT_THAT((std::array{body[3].bone, body[7].bone, body[10].bone, body[11].bone}), shapes);
        EXPECT_THAT((std::array{gloves[0].bone, gloves[1].bone, gloves[2].bone, gloves[3].bone}), shapes);
        EXPECT_THAT(gloves[0].hide, ElementsAre(Hide{"hand_l", -1, 3}, Hide{"hand_r", -1, 3}));

        // Only Near has a grip of its own, with 96 triangles more than the open hand at Mid. At
        // the other levels the gripping hand has the positions of the open one.
        const Piece& fist = kit::kit().item("body", frame, Level::Mid)[3];
        if (level == Level::Near) {
            EXPECT_EQ(triangle_count(body[10].indices), triangle_count(fist.indices) + 2 * 48);
        } else {
            EXPECT_EQ(body[10].positions, body[3].positions);
        }
    });
}

TEST(StoredKit, HandsAndGlovesMeetTheWristOfEveryBuild) {
    for_each_frame_and_level([](Frame frame, Level level) {
        for (const Fit& fit : thinnest_and_stoutest(frame)) {
            for (const char* item : {"body", "gloves"}) {
                for (const Piece& piece : kit::kit().item(item, frame, level)) {
                    if (!piece.bone) continue;
                    std::vector<V3> from_wrist;
                    for (std::size_t vertex = 0; vertex < piece.positions.size(); ++vertex) {
                        from_wrist.push_back(fitted(fit, piece, vertex) - fit.joints[*piece.bone]);
                    }
                    // No vertex may stray 0.1 sideways from the joint, and at least one must lie
                    // above it, so that the piece reaches into the arm.
                    EXPECT_THAT(from_wrist, Each(testing::Truly([](V3 at) { return std::hypot(at.x, at.z) < 0.1f; })));
                    EXPECT_THAT(from_wrist, testing::Contains(testing::Field(&V3::y, testing::Gt(0)))) << piece.name;
                }
            }
        }
    });
}

TEST(StoredKit, RucksackGetsItsWholeFinishOutsideThePack) {
    for_each_frame_and_level([](Frame frame, Level level) {
        const auto pieces = kit::kit().item("rucksack", frame, level);
        ASSERT_THAT(names_of(pieces), ElementsAre("bedroll", "rucksack_finish", "rucksack", "bedroll"));
        const Piece& finish = pieces[1];
        // That is 360 vertices at Far and 424 at the other levels.
        EXPECT_EQ(finish.positions.size(), 4 * (level == Level::Far ? 90u : 106u));

        for (const Fit& fit : thinnest_and_stoutest(frame)) {
            // A copy, since the loop below moves it to the build and the shared kit must stay as
            // it is.
            Piece pack = pieces[2];
            for (std::size_t vertex = 0; vertex < pack.positions.size(); ++vertex) {
                pack.positions[vertex] = fitted(fit, pack, vertex);
            }
            float least_gap = 1;
            // Takes the first vertex of each four and measures along z how far it stands off the
            // canvas at the same x and y. The canvas must reach that spot for value() to succeed.
            for (std::size_t vertex = 0; vertex < finish.positions.size(); vertex += 4) {
                const V3 at = fitted(fit, finish, vertex);
                least_gap = std::min(least_gap, at.z - kit_finish::canvas(pack, {at.x, at.y}).value().position.z);
            }
            EXPECT_GT(least_gap, 0.001f) << "stoutness " << fit.dims.stoutness;
        }
    });
}

TEST(StoredKit, RucksacksStrapsKeepOutOfWhereItsTiesAreCut) {
    for_each_frame_and_level([](Frame frame, Level level) {
        const Piece& pack = kit::kit().item("rucksack", frame, level)[2];
        for (std::size_t vertex = 0; vertex < pack.positions.size(); ++vertex) {
            if (pack.zones[vertex] != Zone::Leather) continue;
            const V3 at = pack.positions[vertex];
            // Leather may lie high up or far out in z, but not both. Positions are unfitted here,
            // hence the reference dims.
            EXPECT_FALSE(at.y > reference_dims(frame).hip_y + 0.45f && at.z > 0.1f);
        }
    });
}

TEST(StoredKit, DrawnBladePointsWhereTheAnimatorExpects) {
    constexpr V3 FIST{0, -0.07f, 0};
    // A unit vector, so the vertex sought lies 0.7 from the fist, at about (0, -0.667, -0.365).
    constexpr V3 BLADE{0, -0.85303366f, -0.52185589f};
    for_each_frame_and_level([&](Frame frame, Level level) {
        const Piece& sword = kit::kit().item("sword_hand", frame, level).front();
        EXPECT_TRUE(sword.local && sword.bone == Bone::SwordHand);
        EXPECT_THAT(sword.positions, testing::Contains(IsNear(FIST + 0.7f * BLADE)));
    });
}

TEST(StoredKit, StrapsStayOnTheTrunk) {
    for_each_frame_and_level([](Frame frame, Level level) {
        const V3 chest{0, reference_dims(frame).hip_y + 0.25f, 0};
        for (const char* item : {"satchel", "rucksack", "shield_back"}) {
            for (const Piece& piece : kit::kit().item(item, frame, level)) {
                // IsNear compares axis by axis, so this is a box, not a ball. In height it runs
                // from 0.08 below hip_y to 0.58 above.
                EXPECT_THAT(piece.positions, Each(IsNear(chest, 0.33f))) << piece.name;
            }
        }
    });
}

TEST(StoredKit, SatchelsBagLiesWhereTheDresserLooksForIt) {
    for_each_frame_and_level([](Frame frame, Level level) {
        const Piece& satchel = kit::kit().item("satchel", frame, level).front();
        for (std::size_t vertex = 0; vertex < satchel.positions.size(); ++vertex) {
            // Leaves out the leather strap; the rest of the satchel must keep all three bounds.
            if (satchel.zones[vertex] == Zone::Leather) continue;
            const V3 at = satchel.positions[vertex];
            EXPECT_TRUE(at.x > 0.154f && at.y < reference_dims(frame).hip_y + 0.125f && std::abs(at.z) < 0.135f);
        }
    });
}

TEST(StoredKit, ArmShieldFollowsItsBracesAndOnlyItsHandleIsFixed) {
    for_each_frame_and_level([](Frame frame, Level level) {
        const auto pieces = kit::kit().item("shield_arm", frame, level);
        ASSERT_THAT(names_of(pieces), ElementsAre("shield_braces", "shield_arm"));
        const Piece& shield = pieces[1];
        EXPECT_TRUE(shield.local && shield.bone == Bone::ShieldArm);
        for (std::size_t vertex = 0; vertex < shield.positions.size(); ++vertex) {
            // Holds both ways: a vertex beyond -0.05 must be fixed, and one at or behind it must
            // not.
            EXPECT_EQ(shield.zones[vertex] == Zone::Fixed, shield.positions[vertex].z > -0.05f);
        }
    });
}

}  // namespace
}  // namespace ithmoor::toon
