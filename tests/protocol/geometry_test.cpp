/*
 * Fixes the arithmetic of Rect: how it rounds, which edges belong to it, and what it answers for
 * extreme or inverted input. The edge cases come in pairs one unit apart, so a changed comparison
 * fails on one side.
 */
#include "protocol/geometry.h"

#include <limits>

#include <gtest/gtest.h>

namespace ithmoor::protocol {
namespace {

constexpr Rect SQUARE{0, 0, 100, 100};
constexpr std::int32_t LOWEST = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t HIGHEST = std::numeric_limits<std::int32_t>::max();

TEST(Rect, MeasuresRoundTowardZero) {
    EXPECT_EQ((Rect{-3, -3, 0, 0}.center()), (Pos{-1, -1}));
    // Half of 3 rounds down to 1, so the rectangle starts at 9 and still keeps its full depth,
    // ending at 12.
    EXPECT_EQ(Rect::centered(10, 10, 4, 3), (Rect{8, 9, 12, 12}));
    EXPECT_EQ((Rect{-50, 20, 150, 20}.width()), 200);
    EXPECT_EQ((Rect{-50, 20, 150, 20}.depth()), 0);
}

TEST(Rect, EachTestHasItsOwnEdgeRule) {
    EXPECT_TRUE(SQUARE.contains(0, 0));
    EXPECT_TRUE(SQUARE.contains(99, 99));
    EXPECT_FALSE(SQUARE.contains(100, 10));
    EXPECT_FALSE(SQUARE.contains(10, 100));
    EXPECT_FALSE(SQUARE.contains(-1, 10));

    // A circle may touch the edges from inside, so even (100, 100) passes with radius 0, though
    // contains leaves out the far edges.
    EXPECT_TRUE(SQUARE.contains_circle(50, 50, 50));
    EXPECT_FALSE(SQUARE.contains_circle(50, 50, 51));
    EXPECT_TRUE(SQUARE.contains_circle(100, 100, 0));

    EXPECT_FALSE(SQUARE.overlaps_circle(150, 50, 50));
    EXPECT_TRUE(SQUARE.overlaps_circle(150, 50, 51));
    // The nearest corner is (0, 0), at distance 50 by the 30-40-50 triangle; touching is not
    // overlapping.
    EXPECT_FALSE(SQUARE.overlaps_circle(-30, -40, 50));
    EXPECT_TRUE(SQUARE.overlaps_circle(-30, -40, 51));
    EXPECT_TRUE(SQUARE.overlaps_circle(100, 100, 1));
    EXPECT_FALSE(SQUARE.overlaps_circle(50, 50, 0));
}

TEST(Rect, HostileNumbersGiveTrueAnswers) {
    EXPECT_FALSE(SQUARE.overlaps_circle(3'000'000, 0, 2'000'000));
    EXPECT_TRUE(SQUARE.overlaps_circle(3'000'000, 0, 3'000'000));

    constexpr Rect far_corner{LOWEST, LOWEST, LOWEST, LOWEST};
    // Each difference is 2^32 - 1, which would wrap to -1 in 32 bits and seem near. The sum of the
    // squares exceeds even 64 bits.
    EXPECT_FALSE(far_corner.overlaps_circle(HIGHEST, HIGHEST, 35));
    EXPECT_FALSE(far_corner.overlaps_circle(-1, -1, LOWEST));
    // HIGHEST + 35 would wrap to a negative number in 32 bits and seem to lie inside.
    EXPECT_FALSE((Rect{LOWEST, LOWEST, HIGHEST, HIGHEST}.contains_circle(HIGHEST, 0, 35)));

    constexpr Rect inverted{10, 0, 0, 10};
    EXPECT_FALSE(inverted.contains(5, 5));
    EXPECT_FALSE(inverted.overlaps_circle(5, 5, 1000));
}

}  // namespace
}  // namespace ithmoor::protocol
