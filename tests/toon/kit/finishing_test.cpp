/*
 * Builds small pieces by hand or from primitives and runs the finishing passes of the kit over
 * them. kit_surface tones cloth and rounds off soft pieces by splitting their bulging edges;
 * kit_finish makes or separates parts of the gear and lays rectangles on cloth. The passes that
 * take a piece to alter do so in place, so tests that need the earlier state keep a copy. New
 * vertices are appended, which is why the checks can name them by number.
 */
#include <gmock/gmock.h>

#include "toon/geometry/primitives.h"
#include "toon/kit/kit_finish.h"
#include "toon/kit/kit_surface.h"
#include "toon/matchers.h"
#include "toon/volume.h"

namespace ithmoor::toon {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Gives all vertices the same zone and binds them to the body alone. A negative scale mirrors the
// mesh through the origin without changing the winding, so its faces then point inwards.
Piece piece_of(const Geo& geo, Zone zone = Zone::Main, float scale = 1) {
    Piece piece{.indices = geo.indices};
    for (const V3 position : geo.positions)
        piece.add_vertex(position * scale, WHITE, zone, BoneWeights::rigid(Bone::Body));
    return piece;
}

/// A saddle of four triangles round vertex 0. The edges from there to vertices 1 and 3 bulge most, and equally much.
Piece tent() {
    return piece_of({.positions = {{0, 0.25f, 0}, {1, 0, 0}, {0, 0.3125f, -2}, {-1, 0, 0}, {0, 0.3125f, 2}},
                     .indices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1}});
}

TEST(KitSurface, TonesOnlyLightGreyCloth) {
    // Of the light greys, white is darkened to 0.97 and 0.8 lightened to 0.83, while 0.74 is too
    // dark to be touched. A tinted colour stays as it is, and so do skin and metal.
    const struct {
        Zone zone;
        Colour colour;
        float red;
    } cases[] = {
        {Zone::Main, WHITE, 0.97f},       {Zone::Lining, V3::all(0.8f), 0.83f},
        {Zone::Leather, WHITE, 0.97f},    {Zone::Trim, V3::all(0.74f), 0.74f},
        {Zone::Main, {1, 0.9f, 0.9f}, 1}, {Zone::Skin, WHITE, 1},
        {Zone::Metal, WHITE, 1},
    };
    for (const auto& [zone, colour, red] : cases) {
        Piece piece;
        piece.add_vertex({}, colour, zone, {});
        kit_surface::finish("belt", Level::Far, piece);
        EXPECT_FLOAT_EQ(piece.colours[0].x, red) << name_of(zone);
    }
}

TEST(KitSurface, RefinesOnlySoftNearPiecesThatAreSkinned) {
    // The flags are a piece without vertices, to which the ball is added below. A piece with its
    // own bone or in local coordinates moves rigidly and is left alone.
    const struct {
        const char* item;
        Level level;
        Piece flags;
        std::size_t edges;
    } cases[] = {
        {"hair_long", Level::Near, {.head = true}, 64},
        {"hair_long", Level::Mid, {.head = true}, 0},
        {"beard_full", Level::Near, {}, 48},
        {"apron_over", Level::Near, {}, 48},
        {"body", Level::Near, {.name = "hand_l"}, 48},
        {"body", Level::Near, {.name = "torso"}, 0},
        {"gloves", Level::Near, {.bone = Bone::HandL}, 0},
        {"gloves", Level::Near, {.local = true}, 0},
        {"apron_smith", Level::Near, {}, 0},
    };
    // The ball has 100 triangles and so 150 edges, more than the largest limit of 64; the limit
    // decides how many are split.
    const Piece ball = piece_of(geo::sphere(10, 6), Zone::Main, 0.2f);
    for (const auto& [item, level, flags, edges] : cases) {
        Piece piece = flags;
        for (const V3 position : ball.positions) piece.add_vertex(position, WHITE, Zone::Main, {});
        piece.indices = ball.indices;
        kit_surface::finish(item, level, piece);
        // A split edge lies between two triangles and cuts both in half, which adds two.
        EXPECT_EQ(triangle_count(piece.indices), triangle_count(ball.indices) + 2 * edges) << item << ' ' << flags.name;
    }
}

TEST(KitSurface, SplitsTheDeepestEdgeAndBreaksTiesByPosition) {
    Piece piece = tent();
    piece.head = true;
    piece.zones[3] = Zone::Trim;
    piece.colours[3] = {};
    kit_surface::refine(piece, 1);
    // The edges to vertices 1 and 3 tie, and the budget of one goes to the one at negative x.
    // Triangle 0 2 3 becomes 3 5 2 and 5 0 2, and 0 3 4 becomes 0 5 4 and 5 3 4, with their
    // winding kept.
    EXPECT_THAT(piece.indices, ElementsAre(0, 1, 2, 3, 5, 2, 5, 0, 2, 0, 5, 4, 5, 3, 4, 0, 4, 1));
    ASSERT_EQ(piece.positions.size(), 6u);
    // The new vertex starts halfway between vertices 0 and 3 and is then pushed outwards by
    // 0.0018.
    EXPECT_NEAR(length(piece.positions[5] - V3{-0.5f, 0.125f, 0}), 0.0018f, 1e-6f);
    EXPECT_GT(piece.positions[5].y, 0.125f);
    EXPECT_EQ(piece.colours[5], V3::all(0.5f));
    EXPECT_EQ(piece.zones[5], Zone::Trim) << "the first triangle runs along the edge from vertex 3";
}

TEST(KitSurface, MidpointKeepsTheFourHeaviestBones) {
    using enum Bone;
    Piece piece = tent();
    piece.joints[0] = {Cloak, ArmL, LegL, LegR};
    piece.weights[0] = {0.5f, 0.25f, 0.125f, 0.125f};
    piece.joints[3] = {Head, ArmL};
    piece.weights[3] = {0.5f, 0.5f};
    kit_surface::refine(piece, 1);
    // Averaging both ends gives ArmL 0.375, Head and Cloak 0.25, and both legs 0.0625. LegR is the
    // fifth bone and is dropped.
    EXPECT_EQ(piece.joints.at(5), (Joints{ArmL, Head, Cloak, LegL}));
    // The four that stay add up to 15/16, so they are divided by that to make 1 again: ArmL gets
    // 0.375 x 16 / 15 = 6/15.
    EXPECT_THAT(piece.weights[5], Pointwise(FloatNear(1e-6f), Weights{6 / 15.0f, 4 / 15.0f, 4 / 15.0f, 1 / 15.0f}));

    Piece weightless = tent();
    weightless.weights.assign(5, {});
    kit_surface::refine(weightless, 1);
    // With no weights at all the total is 0, and the midpoint stays weightless instead of being
    // divided by it.
    EXPECT_EQ(weightless.weights.at(5), Weights{});
}

TEST(KitSurface, RefinedBallStaysClosedAndGrowsByTheLimit) {
    const Piece ball = piece_of(geo::sphere(8, 4));
    for (const std::size_t budget : {0, 7, 30, 1000}) {
        Piece piece = ball;
        // A single index makes no triangle. The size expected below leaves no room for it, so it
        // must go even when the budget is 0.
        piece.indices.push_back(0);
        kit_surface::refine(piece, budget);
        // Each of its 72 edges lies between two triangles, at the seam too.
        EXPECT_EQ(piece.indices.size(), 3 * (48 + 2 * std::min<std::size_t>(budget, 72)));
        EXPECT_GE(volume_of(piece), volume_of(ball));
        // Midpoints move outwards, so the volume may grow but must stay within one per cent, even
        // with a budget beyond the number of edges.
        EXPECT_LT(volume_of(piece), 1.01f * volume_of(ball));
    }
}

TEST(KitSurface, LeavesFlatAndHollowSurfacesAlone) {
    Piece flat = piece_of(geo::disc(8));
    Piece hollow = piece_of(geo::sphere(8, 4), Zone::Main, -1);
    // The references make refine() work on the two pieces themselves; a plain list would hold
    // copies.
    for (Piece& piece : {std::ref(flat), std::ref(hollow)}) {
        const std::vector<Index> before = piece.indices;
        kit_surface::refine(piece, 48);
        EXPECT_EQ(piece.indices, before);
    }
}

TEST(KitFinish, BracesAreTwoBlocksOnTheShieldsBone) {
    const Piece braces = kit_finish::shield_braces();
    EXPECT_EQ(braces.bone, Bone::ShieldArm);
    EXPECT_TRUE(braces.local && !braces.ink);
    ASSERT_EQ(braces.positions.size(), 16u);
    EXPECT_THAT(braces.positions.front(), IsNear({-0.099f, -0.014f, -0.084f}, 1e-6f));
    EXPECT_THAT(braces.positions.back(), IsNear({0.099f, 0.014f, -0.018f}, 1e-6f));
    // Both blocks are 0.018 wide, 0.028 high and 0.066 deep, so they reach from 0.081 to 0.099 on
    // either side of the middle.
    EXPECT_NEAR(volume_of(braces), 2 * 0.018f * 0.028f * 0.066f, 1e-8f);
    EXPECT_THAT(braces.zones, Each(Zone::Fixed));
}

TEST(KitFinish, BedrollTakesOnlyLeatherStrictlyAboveAndBehind) {
    // Two of these corners lie exactly on a limit, 0.45 in height or 0.1 in depth, which does not
    // count as above or behind.
    const V3 unused{9, 9, 9}, a{0, 1, 1}, b{1, 1, 1}, c{2, 1, 1}, too_low{3, 0.45f, 1}, too_near{4, 1, 0.1f},
        cloth{5, 1, 1};
    Piece pack = piece_of(
        {.positions = {unused, a, b, c, too_low, too_near, cloth}, .indices = {4, 1, 2, 3, 2, 1, 5, 1, 2, 6, 1, 2}},
        Zone::Leather);
    pack.zones[6] = Zone::Main;
    const Piece roll = kit_finish::split_bedroll(pack, 0);
    EXPECT_EQ(roll.bone, Bone::Body);
    // A triangle moves only if all three corners qualify, which leaves just c b a. Vertices are
    // renumbered in the order of first use, a and b end up in both pieces, and the unused one is
    // dropped from both.
    EXPECT_THAT(roll.positions, ElementsAre(c, b, a));
    EXPECT_THAT(roll.indices, ElementsAre(0, 1, 2));
    EXPECT_THAT(pack.positions, ElementsAre(too_low, a, b, too_near, cloth));
    EXPECT_THAT(pack.indices, ElementsAre(0, 1, 2, 3, 1, 2, 4, 1, 2));
    EXPECT_EQ(pack.zones.back(), Zone::Main);
}

TEST(KitFinish, CanvasIsTheHindmostClothWithTheSkinOfItsNearestCorner) {
    Piece box = piece_of(geo::box_geo());
    box.joints[7] = {Bone::Cloak};
    box.positions[7].z = 1.5f;
    const auto surface = kit_finish::canvas(box, {0.25f, 0.25f});
    ASSERT_TRUE(surface);
    // Corner 7 carries three quarters of the weight at this point, so the depth is 0.5 + 0.75 x 1
    // = 1.25. It is also the nearest corner, which gives the skin.
    EXPECT_FLOAT_EQ(surface->position.z, 1.25f);
    EXPECT_EQ(surface->skin, BoneWeights::rigid(Bone::Cloak));
    EXPECT_FALSE(kit_finish::canvas(box, {0.51f, 0}));

    // One corner of another zone rules out its triangles. Both at the back touch corner 7, so the
    // front of the box is found instead.
    box.zones[7] = Zone::Trim;
    EXPECT_FLOAT_EQ(kit_finish::canvas(box, {0.25f, 0.25f})->position.z, -0.5f);
}

TEST(KitFinish, RectangleLeavesOutTheCellsBeyondTheCanvas) {
    const Piece box = piece_of(geo::box_geo());
    Piece out;
    kit_finish::rectangle(box, out, {.width = 0, .height = 1});
    // The square reaches from 0.475 to 0.515 and is laid in cells of 0.02. The two on the right
    // pass the box's edge at 0.5 and are left out, which leaves two cells with four vertices each,
    // at a depth of 0.5 + 0.25.
    kit_finish::rectangle(box, out, {.centre = {0.495f, 0}, .width = 0.04f, .height = 0.04f, .thickness = 0.25f});
    EXPECT_THAT(out.indices, ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7));
    EXPECT_THAT(out.positions.at(0), IsNear({0.475f, -0.02f, 0.75f}, 1e-6f));
    EXPECT_THAT(out.positions.at(6), IsNear({0.495f, 0.02f, 0.75f}, 1e-6f));
}

}  // namespace
}  // namespace ithmoor::toon
