/*
 * Checks how far out clothes reach from the y axis, by height and by direction, using plain tubes
 * whose true reach is known from trigonometry. Tubes are added to a reach first, and points are
 * then asked about; a point gives only its height and direction, not its own distance. Most tests
 * keep the outermost layer, and the last keeps the nearest one and reads back the cells that were
 * crossed.
 */
#include "toon/dress/clothes_reach.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

/// An open tube round the y axis, of many sides, sewn onto one bone.
Piece tube(float radius, float bottom, float top, Bone bone, int sides = 24) {
    // The radius is that of the corners. With 24 sides the middle of a flat side lies at cos(PI /
    // 24), about 0.991 of it, so 0.3 becomes 0.297.
    Piece piece{.fitted = true};
    for (int side = 0; side < sides; ++side) {
        const float angle = TAU * fraction(side, sides);
        for (const float y : {bottom, top}) {
            piece.add_vertex({radius * std::cos(angle), y, radius * std::sin(angle)}, WHITE, Zone::Main,
                             BoneWeights::rigid(bone));
        }
    }
    for (int side = 0; side < sides; ++side) {
        // Vertices lie in pairs, bottom then top, so a corner's index is twice its side plus the
        // end. The remainder joins the last side to the first.
        const auto at = [&](int step, int end) { return static_cast<Index>(2 * ((side + step) % sides) + end); };
        piece.add_triangle(at(0, 0), at(1, 0), at(1, 1));
        piece.add_triangle(at(0, 0), at(1, 1), at(0, 1));
    }
    return piece;
}

TEST(ClothesReach, FindsHowFarATubeReachesAllRoundAndOnlyWhereItIs) {
    ClothesReach reach(0.5f, 1.5f, 0.01f);
    reach.add(tube(0.3f, 0.9f, 1.1f, Bone::Body));
    // A flat side of the tube lies a little inside its corners.
    const float inside_corner = 0.3f * std::cos(PI / 24);
    for (int turn = 0; turn < 36; ++turn) {
        // Steps of 10 degrees meet the tube's corners, 15 degrees apart, at each 30; the small
        // extra turn keeps the directions off them.
        const float angle = TAU * fraction(turn, 36) + 0.01f;
        const V3 point{0.1f * std::cos(angle), 1.0f, 0.1f * std::sin(angle)};
        EXPECT_GT(reach.at(point), inside_corner - 0.002f) << "at " << turn * 10 << " degrees";
        EXPECT_LT(reach.at(point), 0.3f + 0.001f) << "at " << turn * 10 << " degrees";
    }
    EXPECT_EQ(reach.at({0.1f, 0.8f, 0}), 0) << "below it";
    EXPECT_EQ(reach.at({0.1f, 1.2f, 0}), 0) << "above it";
    EXPECT_EQ(reach.at({0.1f, 0.2f, 0}), 0) << "below what is asked for";
}

TEST(ClothesReach, KeepsTheOutermostOfTwoLayersAndPassesOverSleevesAndCloaks) {
    ClothesReach reach(0.5f, 1.5f, 0.01f);
    reach.add(tube(0.2f, 0.9f, 1.1f, Bone::Body));
    reach.add(tube(0.25f, 0.95f, 1.05f, Bone::LegR));
    reach.add(tube(0.4f, 0.9f, 1.1f, Bone::ElbowR));
    reach.add(tube(0.45f, 0.9f, 1.1f, Bone::Cloak));
    // Both the trunk's tube and the leg's cover this height, and the outer one wins. The wider
    // tubes on the elbow and the cloak would give 0.4 or 0.45 if they counted.
    EXPECT_NEAR(reach.at({0.1f, 1.0f, 0.01f}), 0.25f, 0.003f);
    // The leg's tube begins at 0.95, so here the trunk's is the one left to find.
    EXPECT_NEAR(reach.at({0.1f, 0.92f, 0.01f}), 0.2f, 0.003f);
}

TEST(ClothesReach, ToldWhereItWillBeAskedFindsTheSameThereAsOneThatTakesInEverything) {
    // Two layers, the outer one off the axis, so that the reach differs with height and direction.
    Piece outer = tube(0.25f, 0.93f, 1.07f, Bone::Body, 17);
    for (V3& position : outer.positions) position += V3{0.03f, 0, -0.02f};
    const std::vector<Piece> layers{tube(0.2f, 0.9f, 1.1f, Bone::Body), outer};

    std::vector<V3> asked;
    for (int step = 0; step < 60; ++step) {
        // Round and up through the bands, on the lines between them as well as off them.
        const float angle = TAU * fraction(step, 60);
        // Heights run from 0.88 to 1.175 in quarters of a band, so they also pass below and above
        // both layers.
        const float y = 0.88f + 0.005f * static_cast<float>(step);
        asked.push_back({0.1f * std::cos(angle), y, 0.1f * std::sin(angle)});
    }
    asked.push_back({0.1f, 1.0f, 0});
    asked.push_back({0, 0.95f, -0.1f});

    ClothesReach everything(0.8f, 1.2f, 0.02f);
    ClothesReach told(0.8f, 1.2f, 0.02f);
    // The points are given before any layer is added. That may spare work but must not alter an
    // answer, hence the exact comparison below.
    told.look_towards(asked);
    for (const Piece& layer : layers) {
        everything.add(layer);
        told.add(layer);
    }
    for (const V3 point : asked) EXPECT_EQ(told.at(point), everything.at(point)) << "at y " << point.y;
}

TEST(ClothesReach, SeesAHemThinnerThanItsBands) {
    ClothesReach reach(0.5f, 1.5f, 0.01f);
    // The hem is 2 mm high inside the band from 1.00 to 1.01. It ends below that band's middle at
    // 1.005, so looking at the middles of bands alone would miss it.
    reach.add(tube(0.3f, 1.0012f, 1.0032f, Bone::Body));
    EXPECT_GT(reach.at({0.1f, 1.002f, 0.01f}), 0.29f);
}

TEST(ClothesReach, KeptNearestFindsTheInnerOfTwoLayersAtTheMiddleOfEachCellThatItCrosses) {
    ClothesReach nearest(0.9f, 1.1f, 0.02f, ClothesReach::Keeps::Nearest);
    // The outer tube goes in first, so the inner one has to replace what is already kept.
    for (const Piece& layer : {tube(0.3f, 0.95f, 1.05f, Bone::Body), tube(0.2f, 0.95f, 1.05f, Bone::Body)}) {
        for (std::size_t corner = 0; corner + 2 < layer.indices.size(); corner += 3) {
            nearest.add_triangle({layer.positions[layer.indices[corner]], layer.positions[layer.indices[corner + 1]],
                                  layer.positions[layer.indices[corner + 2]]});
        }
    }
    const std::vector<V3> crossed = nearest.crossed();
    ASSERT_FALSE(crossed.empty());
    for (const V3 point : crossed) {
        EXPECT_NEAR(std::hypot(point.x, point.z), 0.2f * std::cos(PI / 24), 0.002f) << "at y " << point.y;
        // The tubes end at 0.95 and 1.05, and the middle of a crossed cell can lie at most half a
        // band, 0.01, beyond them.
        EXPECT_GT(point.y, 0.94f);
        EXPECT_LT(point.y, 1.06f);
    }
}

}  // namespace
}  // namespace ithmoor::toon
