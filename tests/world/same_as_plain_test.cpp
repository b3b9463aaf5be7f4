/*
 * Puts the same random questions to the real walking rules, routes and rectangle index and to
 * their plain counterparts, and wants equal answers. One set of dice, begun from a fixed number,
 * is passed by reference through a whole test, so an added or moved draw changes the questions
 * after it. The step and route checks also count the positive answers, because two sides that
 * refuse everything would agree as well.
 */
#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

#include "world/dice.h"
#include "world/layouts.h"
#include "world/map/catalogue.h"
#include "world/nav/grid.h"
#include "world/plain_rules.h"
#include "world/rect_index.h"
#include "world/walk.h"

namespace ithmoor::world {
namespace {

using protocol::MapLayout;

/// Worse than any town: slivers, inverted rectangles, very long walls and stairs in the open.
MapLayout junkyard(Dice& dice) {
    MapLayout layout = field({-6013, -4507, 5990, 4480});
    const auto rect_up_to = [&](std::int32_t size) {
        const Pos corner = dice.inside(layout.bounds);
        // Sizes start at -5, which gives inverted and zero-width rectangles as well as slivers.
        // Braces are evaluated from left to right, so the width is drawn before the depth.
        return Rect{corner.x, corner.y, corner.x + dice.between(-5, size), corner.y + dice.between(-5, size)};
    };
    for (int count = 0; count < 1500; ++count) {
        // Heights run from 0 to 120 in steps of 20, and 0 is an obstacle that can't be stepped
        // onto. It is drawn in a statement of its own because the order in which function
        // arguments are evaluated isn't fixed.
        const auto top = static_cast<std::uint16_t>(dice.between(0, 6) * 20);
        layout.obstacles.push_back(prop(rect_up_to(count % 10 == 0 ? 500 : 60), top));
    }
    // Starts far outside the bounds and is 4 thick.
    layout.obstacles.push_back(wall({-90'000, 3000, 4000, 3004}));
    for (int count = 0; count < 40; ++count) {
        layout.doors.push_back({.rect = rect_up_to(200), .open = protocol::DoorFlag(count % 2 == 0)});
        // Levels alternate between 0 and 1, and only the flights on level 0 may turn a route
        // aside.
        layout.stairs.push_back({.level = count % 2, .rect = rect_up_to(300)});
    }
    return layout;
}

// A failed ASSERT leaves only this helper; the caller still goes on to the routes, with the dice
// where they stopped.
void expect_plain_steps(const walk::Walk& walk, Dice& dice) {
    const MapLayout& layout = walk.layout();
    constexpr int trials = 3000;
    int allowed = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const Rect& target = trial % 10 == 0 ? dice.among(layout.doors).rect : dice.among(layout.obstacles).rect;
        // Starts near a corner of a door or an obstacle, where the answers are close calls. Every
        // seventh step may go far, so that its line can cross many rectangles.
        const Pos from = dice.near({target.min_x, target.max_y}, 120);
        const Pos to = dice.near(from, trial % 7 == 0 ? 5000 : 70);
        const std::int32_t z = dice.between(0, 80);
        SCOPED_TRACE(trial);
        // The plain rules take the sum of feet and ledge, the walk takes the two apart.
        const bool can_step = plain::can_step(layout, z + 50, from, to);
        ASSERT_EQ(walk.can_step(z, 50, point_of(from), point_of(to)), can_step);
        ASSERT_EQ(walk.floor_at(z, 50, point_of(from)), plain::floor_at(layout, z + 50, from));
        ASSERT_EQ(walk.can_stand(point_of(from)), plain::can_stand(layout, from));
        allowed += can_step ? 1 : 0;
    }
    // Of 3000 steps, more than 300 and fewer than 2700 must be allowed, so that both answers get a
    // real trial.
    EXPECT_GT(allowed, trials / 10);
    EXPECT_LT(allowed, trials * 9 / 10);
}

void expect_plain_routes(const walk::Walk& walk, Dice& dice, int trials) {
    // Cut to the bounds because the plain search needs an area that lies within them. Both grids
    // get the same area, or their cells would not line up.
    const Rect area = intersection(square_round(walk.layout().spawn, 9000), walk.layout().bounds);
    const nav::NavGrid grid = nav::NavGrid::within(walk.map(), area);
    int found = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const Pos from = dice.inside(area);
        const Pos to = dice.near(from, 4000);
        const auto route = plain::find_path(walk.layout(), area, from, to);
        // Compares the optionals whole: a missing route, an empty one and each waypoint have to
        // agree.
        ASSERT_EQ(grid.find_path(from, to), route) << "trial " << trial;
        found += route ? 1 : 0;
    }
    EXPECT_GT(found, trials / 3);
}

TEST(SameAsPlain, AmongRectanglesOfEverySize) {
    Dice dice(3);
    const auto any_rect = [&] {
        // Sizes spread evenly over the powers of two up to 2^29. A small scale shifted right can
        // become 0, so lines and points turn up too.
        const std::int32_t scale = 1 << dice.between(0, 29);
        const Pos corner = dice.near({0, 0}, scale);
        const std::int32_t width = scale >> dice.between(0, 8);
        const std::int32_t depth = scale >> dice.between(0, 8);
        return Rect{corner.x, corner.y, corner.x + width, corner.y + depth};
    };
    // These touch any area, so they have to be found every time.
    std::vector<Rect> rects(20, WHOLE_PLANE);
    std::generate_n(std::back_inserter(rects), 1000, any_rect);
    const RectIndex index(rects, 7);

    for (int trial = 0; trial < 200; ++trial) {
        const Rect area = any_rect();
        std::vector<bool> found(rects.size());
        // Only marks what was found, so a position may be reported more than once. A rectangle
        // left out and one reported wrongly both fail below.
        index.for_each_touching(area, [&](std::size_t position) { found[position] = true; });
        for (std::size_t position = 0; position < rects.size(); ++position) {
            ASSERT_EQ(found[position], touch(rects[position], area)) << "trial " << trial;
        }
    }
}

TEST(SameAsPlain, InAJunkyard) {
    Dice dice(1);
    const walk::Walk walk(junkyard(dice));
    expect_plain_steps(walk, dice);
    expect_plain_routes(walk, dice, 100);
}

TEST(SameAsPlain, InBothTowns) {
    for (const char* town : {"kingsford", "brindlecross"}) {
        SCOPED_TRACE(town);
        // New dice for each town, so the questions for the second don't hang on how many draws the
        // first one took.
        Dice dice(2);
        const walk::Walk walk(map::by_id(town).value());
        expect_plain_steps(walk, dice);
        expect_plain_routes(walk, dice, 40);
    }
}

}  // namespace
}  // namespace ithmoor::world
