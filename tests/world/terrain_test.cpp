/*
 * Checks the height of the ground at points given in metres, on layouts whose rectangles are in
 * centimetres. Levelling is measured as a share: the height with the layout divided by the height
 * of the bare hills at the same point, so 0 is flat ground, 1 is untouched and the values between
 * lie on the slope. Other tests pin absolute heights, the triangles between grid points and the
 * answers for coordinates that are no place.
 */
#include "world/terrain.h"

#include <cmath>

#include <gtest/gtest.h>

#include "world/layouts.h"

namespace ithmoor::world::terrain {
namespace {

using protocol::MapLayout;
using protocol::ObstacleKind;

/// From 200 m to 210 m on both axes.
constexpr Rect PLOT{20'000, 20'000, 21'000, 21'000};

// The name is what switches the hills on. The default bounds are 800 m out, so that the flattening
// along the edges stays clear of the points measured.
MapLayout hills(Rect bounds = {-80'000, -80'000, 80'000, 80'000}) { return {.name = "brindlecross", .bounds = bounds}; }

/// How much of the untouched hills' height the layout leaves.
double share_left(const MapLayout& layout, double x, double z) {
    // Needs a point where the bare hills are above 0, or the division has no meaning.
    return Terrain(layout).raw(x, z) / Terrain(hills()).raw(x, z);
}

// Ground is flat up to `inner` metres from the plot, half as high midway to `outer`, and untouched
// beyond it. With 4 and 28 the midway point is 16 m out, at z = 184. The last point lies off a
// corner at about 1.006 times `outer`, so the margin has to be round: a square one would still
// lower it.
void expect_levelled_round_plot(const MapLayout& layout, double inner, double outer) {
    EXPECT_EQ(share_left(layout, 210 + inner, 205), 0);
    EXPECT_DOUBLE_EQ(share_left(layout, 205, 200 - (inner + outer) / 2), 0.5);
    EXPECT_LT(share_left(layout, 200.001 - outer, 205), 1);
    EXPECT_EQ(share_left(layout, 210 + outer * 0.61, 210 + outer * 0.8), 1);
}

TEST(Terrain, OnlyOneMapHasHills) {
    MapLayout layout = hills();
    EXPECT_TRUE(Terrain(layout).enabled());
    layout.name = "kingsford";
    for (const Terrain& flat : {Terrain(), Terrain(layout)}) {
        EXPECT_FALSE(flat.enabled());
        EXPECT_EQ(flat.raw(-70, -365), 0);
        EXPECT_EQ(flat.height(-70, -365), 0);
    }
}

TEST(Terrain, HillsHaveTheirHeights) {
    const Terrain terrain(hills());
    EXPECT_NEAR(terrain.raw(-70, -365), 22.441096254577257, 1e-12);
    EXPECT_NEAR(terrain.raw(-220, -90), 13.190545186739621, 1e-12);
    EXPECT_NEAR(terrain.raw(-260, 85), 12.772124685802986, 1e-12);
    EXPECT_NEAR(terrain.raw(300, 300), 2.690930399407317, 1e-12);
}

TEST(Terrain, TheTownAndTheEdgesAreFlat) {
    const Terrain terrain(hills());
    EXPECT_EQ(terrain.raw(-116, 0), 0);
    // The town's flat ends at z = -91, and the ground rises right after it.
    EXPECT_EQ(terrain.raw(0, -91), 0);
    EXPECT_GT(terrain.raw(0, -91.1), 0);

    // With an edge at 300 m the hills fade over the last 48 m: 0 at the edge, half at 276 and full
    // height at 252.
    const MapLayout small = hills({-30'000, -30'000, 30'000, 30'000});
    EXPECT_EQ(share_left(small, -300, 0), 0);
    EXPECT_EQ(share_left(small, 0, -276), 0.5);
    EXPECT_EQ(share_left(small, 252, 252), 1);
}

TEST(Terrain, SomeLandmarksLevelTheGround) {
    MapLayout layout = hills();
    for (const protocol::Landmark& landmark :
         {protocol::Landmark{"mill", PLOT, 1}, {"bridge", PLOT}, {"bridge_east", PLOT}, {"orrens_ring", PLOT}}) {
        layout.landmarks = {landmark};
        expect_levelled_round_plot(layout, 4, 28);
    }
    // The word bridge counts at the start of a name, as in bridge_east, but not at its end. An
    // inverted rectangle levels nothing.
    layout.landmarks = {{"old_bridge", PLOT}, {"inverted", {21'000, 20'000, 20'000, 21'000}, 500}};
    EXPECT_EQ(share_left(layout, 205, 205), 1);
}

TEST(Terrain, WaterAndFreeWallsLevelTheGround) {
    MapLayout layout = hills();
    layout.obstacles = {{.rect = PLOT, .kind = ObstacleKind::Water}};
    expect_levelled_round_plot(layout, 8, 30);
    layout.obstacles = {wall(PLOT)};
    expect_levelled_round_plot(layout, 4, 28);

    layout.obstacles = {prop(PLOT, 0), wall({-11'400, -8900, 11'400, -8800})};
    EXPECT_EQ(share_left(layout, 205, 205), 1);
    EXPECT_EQ(share_left(layout, 0, -92), 1) << "a wall inside the town adds nothing to the town's own flat";
    // Reaches one centimetre farther than the wall above, past the town's limit at -8900, and so
    // it counts. The point at z = -92 is 2.99 m from it, within the flat 4 m.
    layout.obstacles = {wall({-11'400, -8901, 11'400, -8800})};
    EXPECT_EQ(share_left(layout, 0, -92), 0);
}

// Corners are 4 m apart, and each square is split from north-east to south-west. The point (-222,
// -91) is half across and a quarter down, in the north-west triangle, with weights of 1/4, 1/2 and
// 1/4 for north-west, north-east and south-west. The second point mirrors it in the other
// triangle.
TEST(Terrain, TheGroundIsMadeOfTriangles) {
    const Terrain terrain(hills());
    const double north_west = terrain.raw(-224, -92);
    const double north_east = terrain.raw(-220, -92);
    const double south_west = terrain.raw(-224, -88);
    const double south_east = terrain.raw(-220, -88);
    EXPECT_EQ(terrain.height(-224, -92), north_west);
    EXPECT_DOUBLE_EQ(terrain.height(-222, -91), (north_west + 2 * north_east + south_west) / 4);
    EXPECT_DOUBLE_EQ(terrain.height(-222, -89), (south_east + north_east + 2 * south_west) / 4);

    const Sample sample = terrain.sample(-222, -91);
    EXPECT_EQ(sample.height, terrain.height(-222, -91));
    // The slopes come from the raw hills half a metre to either side, not from the triangles that
    // give the height.
    EXPECT_EQ(sample.slope_x, terrain.raw(-221.5, -91) - terrain.raw(-222.5, -91));
    EXPECT_EQ(sample.slope_z, terrain.raw(-222, -90.5) - terrain.raw(-222, -91.5));
}

TEST(Terrain, IsZeroWhereThereIsNoPlace) {
    MapLayout layout = hills(WHOLE_PLANE);
    layout.obstacles = {wall({LOWEST, LOWEST, HIGHEST, LOWEST})};
    const Terrain terrain(layout);
    // Besides NaN and the infinities, 1e308 is finite but far too large to become the number of a
    // grid square.
    for (const double nowhere : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e308, -1e308}) {
        EXPECT_EQ(terrain.height(nowhere, 300), 0);
        EXPECT_EQ(terrain.sample(300, nowhere).slope_z, 0);
    }
}

}  // namespace
}  // namespace ithmoor::world::terrain
