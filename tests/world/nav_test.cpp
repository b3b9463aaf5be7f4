/*
 * Pins routes over small layouts made so that one rule of the grid, the search or the
 * straightening decides the answer. A helper indexes the layout, builds a grid on it and asks for
 * a single path. A route leaves out the starting point, is empty when the walker is already there,
 * and is nullopt when there is no way. Cells are 50 wide, so in the yard their centres fall on 25,
 * 75, 125 and so on, and a body needs 35 of clearance.
 */
#include <gtest/gtest.h>

#include "world/layouts.h"
#include "world/map/catalogue.h"
#include "world/nav/grid.h"
#include "world/nav/straighten.h"
#include "world/reach.h"

namespace ithmoor::world::nav {
namespace {

using protocol::MapLayout;
using Route = std::vector<Pos>;

constexpr Rect YARD{0, 0, 1000, 1000};

std::optional<Route> route(MapLayout layout, Pos from, Pos to) {
    const IndexedLayout map(std::move(layout));
    return NavGrid(map).find_path(from, to);
}

// The point (890, 610) lies in the cell centred on (875, 625), which is visited before the exact
// goal. A first waypoint equal to the start is dropped, so the last case leaves an empty route and
// not a missing one.
TEST(Route, GoesByTheGoalCellsCentre) {
    EXPECT_EQ(route(field(YARD), {110, 140}, {890, 610}), (Route{{875, 625}, {890, 610}}));
    EXPECT_EQ(route(field(YARD), {110, 140}, {140, 110}), (Route{{125, 125}, {140, 110}}));
    EXPECT_EQ(route(field(YARD), {125, 125}, {140, 110}), (Route{{140, 110}}));
    EXPECT_EQ(route(field(YARD), {125, 125}, {125, 125}), Route{});
}

TEST(Route, EndsBesideATargetInsideAnObstacle) {
    // The centre at x = 475 is only 25 from the prop and closed, so the nearest open one is at
    // 425. The target itself can't be stood on and isn't added.
    EXPECT_EQ(route(field(YARD, {prop({500, 400, 700, 650}, 30)}), {125, 525}, {520, 525}), (Route{{425, 525}}));
}

TEST(Route, SnapsToTheFirstOfTheNearestOpenCellsWithinFour) {
    const IndexedLayout map(field(YARD, {wall({300, 0, 700, 1000})}));
    const NavGrid grid(map);
    // Four centres are equally near, and the lowest row and column win.
    EXPECT_EQ(grid.nearest_open({100, 100}), (Cell{1, 1}));
    // The wall closes every column from 5 to 14. From x = 449, in column 8, the search just
    // reaches column 4; from 450, in column 9, it finds nothing. A point off the grid gets no cell
    // at all, however near an open one is.
    EXPECT_EQ(grid.nearest_open({449, 475}), (Cell{4, 9}));
    EXPECT_EQ(grid.nearest_open({450, 475}), std::nullopt);
    EXPECT_EQ(grid.nearest_open({-1, 100}), std::nullopt);
    EXPECT_EQ(grid.nearest_open({1000, 100}), std::nullopt);
}

TEST(Route, NeverSqueezesBetweenTwoCorners) {
    // Two closed blocks of cells meet at a corner, and the open blocks on the other diagonal.
    EXPECT_EQ(route(field(YARD, {wall({0, 0, 470, 470}), wall({530, 530, 1000, 1000})}), {200, 800}, {800, 200}),
              std::nullopt);
}

TEST(Route, PassesShutDoors) {
    MapLayout layout = field(YARD, {wall({480, 0, 520, 400}), wall({480, 600, 520, 1000})});
    layout.doors.push_back({.rect = {470, 400, 530, 600}});
    EXPECT_EQ(route(layout, {125, 525}, {875, 525}), (Route{{875, 525}}));
}

TEST(Route, GoesRoundFlightsOfTheGroundFloorOnly) {
    constexpr Rect flight{400, 300, 600, 700};
    MapLayout layout = field(YARD);
    layout.stairs.push_back({.level = 1, .to = 0, .rect = flight});
    Pos at{125, 525};
    EXPECT_EQ(route(layout, at, {875, 525}), (Route{{875, 525}}));

    layout.stairs.push_back({.level = 0, .to = 1, .rect = flight});
    const Route detour = route(layout, at, {875, 525}).value();
    // Each leg is checked from the waypoint before it, so `at` has to move along. The flight is
    // grown by the body's radius because the legs are bare lines.
    for (const Pos waypoint : detour) {
        EXPECT_FALSE(reach::crosses(at, waypoint, grown(flight, 35)));
        at = waypoint;
    }
    EXPECT_EQ(at, (Pos{875, 525}));
}

TEST(Route, CreepsThroughAGapThatNoStraightLineClears) {
    // The wall ends 30 short of the line y = 75, so no straight segment has the 35 it needs. The
    // centres at x = 475 and 525 are still about 37.8 from its corner and open, and the route
    // steps from one to the next.
    const Route narrow = route(field({0, 0, 1000, 150}, {wall({498, 0, 502, 45})}), {75, 75}, {925, 75}).value();
    EXPECT_GT(narrow.size(), 1U);
    EXPECT_EQ(narrow.back(), (Pos{925, 75}));

    EXPECT_EQ(route(map::by_id("brindlecross").value(), {-6511, -1673}, {-6746, -1494}).value().back(),
              (Pos{-6746, -1494}));
}

// Only the corridor's middle row has room for a body, so the search closes one cell after another
// in a line, and the number of cells it may close is also the distance it can cover.
TEST(Route, GivesUpAfterSixtyThousandCells) {
    const MapLayout corridor = field({0, 0, 4'000'000, 150});
    constexpr Pos start{75, 75};
    constexpr Pos farthest{start.x + 60'000 * CELL_CM, 75};
    EXPECT_EQ(route(corridor, start, farthest), Route{farthest});
    EXPECT_EQ(route(corridor, start, {farthest.x + CELL_CM, 75}), std::nullopt);
}

TEST(Route, IsNoneOnAGridThatIsEmptyOrTooLarge) {
    constexpr std::int32_t largest = 8192 * CELL_CM;
    EXPECT_TRUE(route(field({0, 0, largest, largest}), {100, 100}, {300, 300}));
    // One more centimetre would need a column number 8193. Inverted and empty bounds hold no
    // cells.
    for (const Rect& bounds : {Rect{0, 0, largest + 1, largest}, WHOLE_PLANE, Rect{1000, 1000, 0, 0}, Rect{}}) {
        EXPECT_FALSE(route(field(bounds), {100, 100}, {300, 300}));
    }
}

TEST(Route, WorksAtTheEndOfThePlane) {
    const MapLayout layout = field({HIGHEST - 1010, LOWEST, HIGHEST, LOWEST + 1000}, {wall({LOWEST, 0, HIGHEST, 9})});
    // A width of 1010 makes a 21st column whose centre would lie at HIGHEST + 15, past the end of
    // the plane. The 20th, at HIGHEST - 35, just fits a body, and the route stops there.
    EXPECT_EQ(route(layout, {HIGHEST - 900, LOWEST + 100}, {HIGHEST, LOWEST + 525}),
              (Route{{HIGHEST - 35, LOWEST + 525}}));
    EXPECT_FALSE(route(layout, {HIGHEST - 900, LOWEST + 100}, {LOWEST, HIGHEST}));
}

TEST(ClearSegment, NeedsClearanceAndFloorAllAlong) {
    // The prop blocks although it is only 10 high, and the inverted wall blocks nothing. Touching
    // is allowed: y = 535 is exactly 35 from the prop's edge, 534 is too near.
    const IndexedLayout map(field(YARD, {prop({400, 400, 600, 500}, 10), wall({900, 900, 100, 100})}));
    EXPECT_TRUE(segment_clear_through_doors(map, {100, 535}, {900, 535}));
    EXPECT_FALSE(segment_clear_through_doors(map, {100, 534}, {900, 534}));
    EXPECT_TRUE(segment_clear_through_doors(map, {100, 100}, {100, 100}));
    EXPECT_FALSE(segment_clear_through_doors(map, {100, 100}, {100, 34}));
    EXPECT_FALSE(segment_clear_through_doors(map, {LOWEST, LOWEST}, {HIGHEST, HIGHEST}));
}

}  // namespace
}  // namespace ithmoor::world::nav
