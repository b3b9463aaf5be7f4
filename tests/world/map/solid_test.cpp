/*
 * Checks how round and turned objects become upright rectangles for collision. The parts of a prop
 * or piece are found by kind or name, and place then turns them round the object's origin and
 * moves them into the world. A shape that does not line up with the axes is approximated by
 * several strips. The last tests check the part tables alone.
 */
#include "world/map/solid.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <gmock/gmock.h>

namespace ithmoor::world::map::solid {
namespace {

using std::numbers::pi;
using testing::ElementsAre;
using testing::SizeIs;

// Wraps a single part as a span and checks on the way that each strip keeps the height of its
// part.
std::vector<Rect> rects_of(const Part& part, double x = 0, double y = 0, double angle = 0) {
    std::vector<Rect> rects;
    for (const Solid& solid : place({&part, 1}, x, y, angle)) {
        EXPECT_EQ(solid.height, part.height);
        rects.push_back(solid.rect);
    }
    return rects;
}

TEST(Solid, SmallDiscIsASquareAndALargerOneIsStrips) {
    const auto disc = [](Cm size) { return rects_of({.w = size, .d = size, .height = 7, .shape = Shape::Disc}); };
    // Up to 80 one square stands in for the disc. It is smaller than the disc's full width, 66
    // against 80, so its corners do not stick out far.
    EXPECT_THAT(disc(80), ElementsAre(Rect{-33, -33, 33, 33}));
    EXPECT_THAT(disc(81), ElementsAre(Rect{-14, -41, 14, -14}, Rect{-41, -14, 41, 14}, Rect{-14, 14, 14, 41}));
    // The middle strip has the full width and the outer ones are narrower. They share the edges at
    // -17 and 17, so there is no gap between them.
    EXPECT_THAT(disc(100), ElementsAre(Rect{-18, -50, 18, -17}, Rect{-50, -17, 50, 17}, Rect{-18, 17, 18, 50}));
}

TEST(Solid, BoxTurnsRoundTheOriginOfItsObject) {
    const Part box{.dx = 10, .dz = 20, .w = 200, .d = 50};
    // The offset puts the middle at (1010, 2020), and half the size, 100 by 25, gives the edges.
    EXPECT_THAT(rects_of(box, 1000, 2000, 0), ElementsAre(Rect{910, 1995, 1110, 2045}));
    // The offset turns along with the box: (10, 20) becomes (-20, 10), so the middle is (980,
    // 2010) and width and depth change places.
    EXPECT_THAT(rects_of(box, 1000, 2000, -pi / 2), ElementsAre(Rect{955, 1910, 1005, 2110}));
    EXPECT_THAT(rects_of(box, 1000, 2000, -pi), ElementsAre(Rect{890, 1955, 1090, 2005}));
}

TEST(Solid, BoxStaysWholeOnlyWithinHalfADegreeOfSquare) {
    const Part box{.w = 2000, .d = 200};
    // Half a degree is about 0.00873 radians, and the switch from one rectangle to strips lies
    // just below it. Ignoring so small an angle misplaces the ends of this box by less than 9.
    EXPECT_THAT(rects_of(box, 0, 0, 0.0086), ElementsAre(Rect{-1000, -100, 1000, 100}));
    EXPECT_THAT(rects_of(box, 0, 0, 0.0087), SizeIs(testing::Gt(1)));
}

TEST(Solid, TiltedBoxIsCutAcrossItsLongAxis) {
    const std::vector<Rect> along_x = rects_of({.w = 200, .d = 50, .height = 9}, 0, 0, pi / 6);
    ASSERT_THAT(along_x, SizeIs(12));
    // The first and last strips mirror each other through the centre. A positive angle turns the
    // positive x end toward negative y.
    EXPECT_EQ(along_x.front(), (Rect{-99, 26, -91, 36}));
    EXPECT_EQ(along_x.back(), (Rect{91, -36, 99, -26}));

    const std::vector<Rect> along_y = rects_of({.w = 50, .d = 200}, 0, 0, -pi / 6);
    ASSERT_THAT(along_y, SizeIs(12));
    // The long axis is now y, so the cuts go the other way and the first strip has x and y
    // exchanged.
    EXPECT_EQ(along_y.front(), (Rect{26, -99, 36, -91}));
}

TEST(Solid, AnyNumberIsSafe) {
    constexpr Cm MAX = std::numeric_limits<Cm>::max();
    const Part box{.w = 200, .d = 50};
    // A coordinate too large is clamped and one that is not a number becomes 0. Both edges on an
    // axis end up equal, so the rectangle has no area.
    EXPECT_THAT(rects_of(box, 1e300, std::nan("")), ElementsAre(Rect{MAX, 0, MAX, 0}));
    EXPECT_THAT(rects_of(box, 0, 0, std::nan("")), SizeIs(0));
    // Cutting strips needs finite numbers, so a turned box at infinity gives none, where the
    // upright box above was clamped.
    EXPECT_THAT(rects_of(box, HUGE_VAL, 0, 0.5), SizeIs(0));
}

TEST(SolidParts, OnlyAHerbPatchHasNone) {
    // Walking the whole enum makes a new kind without parts fail here, unless it is the herb
    // patch.
    for (const PropKind kind : enum_values<PropKind>) {
        EXPECT_EQ(prop_parts(kind, 0).empty(), kind == PropKind::HerbPatch) << name_of(kind);
    }
}

TEST(SolidParts, VariantChoosesTheShapeOfTreesShipsStallsAndWoodStacks) {
    // The variant is any byte, as position_variant produces, so the largest one must find a shape
    // too.
    EXPECT_EQ(prop_parts(PropKind::Tree, 255)[0].w, 100);
    EXPECT_EQ(prop_parts(PropKind::Tree, 2)[0].w, 40);
    EXPECT_EQ(prop_parts(PropKind::Ship, 1)[0].d, 600);
    EXPECT_EQ(prop_parts(PropKind::Ship, 2)[0].d, 2000);
    EXPECT_THAT(prop_parts(PropKind::Stall, 6), SizeIs(4));
    EXPECT_THAT(prop_parts(PropKind::Stall, 7), SizeIs(6));
    EXPECT_EQ(piece_parts("wood_stack", 0).value()[0].height, 92);
    EXPECT_EQ(piece_parts("wood_stack", 1).value()[0].height, 0);
}

TEST(SolidParts, NamesMustMatchExactly) {
    EXPECT_EQ(prop_kind("StableStall"), PropKind::StableStall);
    EXPECT_FALSE(prop_kind("tree"));
    EXPECT_FALSE(piece_parts("Handcart", 0));
}

}  // namespace
}  // namespace ithmoor::world::map::solid
