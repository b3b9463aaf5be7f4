/*
 * Pins down how a body moves over a map: rounding, pace, sliding along walls, stepping onto low
 * obstacles, doors, jumping and landing. The tests of movement build a Walk from a small layout
 * and ask it about moves between unrounded points. Their expected coordinates share one reach: a
 * body touches what lies within 34 units of its rounded position. For height, a Body proposes a
 * Flight, and Walk::settle decides whether it stays, falls or lands.
 */
#include "world/walk.h"

#include <cmath>

#include <gtest/gtest.h>

#include "world/layouts.h"
#include "world/reach.h"
#include "world/run.h"

namespace ithmoor::world::walk {
namespace {

using elevation::Body;
using elevation::Landing;

constexpr Rect YARD{-1000, -1000, 1000, 1000};
constexpr Rect BLOCK{0, 0, 100, 100};
constexpr Point ON_BLOCK{50, 50};

TEST(Walk, RoundsHalvesUpAndSaturates) {
    // Halves go up, not away from zero: 2.5 gives 3 but -2.5 gives -2.
    EXPECT_EQ(sent_pos({2.5, -2.5}), (Pos{3, -2}));
    EXPECT_EQ(sent_pos({2.4999, -2.6}), (Pos{2, -3}));
    EXPECT_EQ(sent_pos({3e9, -3e9}), (Pos{HIGHEST, LOWEST}));
    EXPECT_EQ(sent(std::nan("")), 0);
}

TEST(Walk, PaceFollowsTheStance) {
    for (const bool running : {false, true}) {
        // The first flag matters only while the third is false. The second takes off a quarter, so
        // 700 becomes 525 and 250 becomes 187.5.
        EXPECT_EQ(run::stance_pace(running, false, false), running ? 700.0f : 450.0f);
        EXPECT_EQ(run::stance_pace(running, true, false), running ? 525.0f : 337.5f);
        EXPECT_EQ(run::stance_pace(running, false, true), 250.0f);
        EXPECT_EQ(run::stance_pace(running, true, true), 187.5f);
    }
}

TEST(Walk, ASegmentCrossesWhatItTouches) {
    // Edges and corners count as part of the rectangle: the line from (-10, 10) to (10, -10) meets
    // BLOCK only at (0, 0), and one unit further out misses it. Equal ends test a single point.
    // The last segment spans the whole range, where the difference of two coordinates no longer
    // fits their own type.
    const struct {
        Pos a;
        Pos b;
        Rect rect;
        bool crosses;
    } cases[] = {
        {{0, 0}, {10, 0}, {10, -5, 20, 5}, true},
        {{0, 0}, {10, 0}, {11, -5, 20, 5}, false},
        {{-50, 100}, {150, 100}, BLOCK, true},
        {{-10, 10}, {10, -10}, BLOCK, true},
        {{-11, 10}, {10, -11}, BLOCK, false},
        {{100, 100}, {100, 100}, BLOCK, true},
        {{101, 100}, {101, 100}, BLOCK, false},
        {{-50, 50}, {150, 50}, {100, 0, 0, 100}, false},
        {{HIGHEST, HIGHEST}, {LOWEST, LOWEST}, BLOCK, true},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(reach::crosses(each.a, each.b, each.rect), each.crosses) << &each - cases;
    }
}

TEST(Walk, SlidesAlongWalls) {
    // With the reach of 34, the first wall keeps a body out of x from 66 to 144, and the second
    // out of y from 66 to 144.
    const Walk walk(field(YARD, {wall({100, -500, 110, 110}), wall({-500, 100, 110, 110})}));
    const auto end_of = [&](Point from, Point to) { return apply(walk.resolve_at(0, 50, from, to), from, to); };
    EXPECT_EQ(end_of({0.25, 0}, {65.4, 20}), (Point{65.4, 20}));
    // 65.5 rounds to 66, which touches the wall at 100, while 65.4 rounds to 65 and clears it. The
    // refused axis keeps its old value with its fraction, and the other still moves.
    EXPECT_EQ(end_of({0.25, 0}, {65.5, 20}), (Point{0.25, 20}));
    EXPECT_EQ(end_of({0, 0.25}, {20, 70}), (Point{20, 0.25}));
    EXPECT_EQ(end_of({0.1, 0.2}, {70, 70}), (Point{0.1, 0.2}));
    EXPECT_EQ(end_of({0, 0}, {300, 0}), (Point{0, 0})) << "no step is long enough to pass through a wall";
    // Either axis alone would be free here, because 200 lies beyond 144, so the result shows which
    // one wins.
    EXPECT_EQ(end_of({200, 200}, {100, 140}), (Point{100, 200})) << "x is tried before y";
}

TEST(Walk, StepsOntoWhatIsWithinTheLedge) {
    // A top passes when it is at most z + ledge: 45 is within 40 + 12, but 51 is not within 0 +
    // 50. A top of 0 is no low step but blocks even at z = 900. In the rows with HIGHEST and
    // LOWEST the sum must not wrap round.
    const struct {
        std::uint16_t top;
        std::int32_t z;
        std::int32_t ledge;
        bool passes;
    } cases[] = {
        {50, 0, 50, true},   {51, 0, 50, false},           {45, 40, 12, true},
        {0, 900, 50, false}, {45, HIGHEST, HIGHEST, true}, {45, LOWEST, LOWEST, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const Walk walk(field(YARD, {prop(BLOCK, each.top)}));
        EXPECT_EQ(walk.can_step(each.z, each.ledge, {-100, 50}, {-20, 50}), each.passes);
        EXPECT_EQ(walk.can_step(each.z, each.ledge, {-100, 50}, {200, 50}), each.passes);
        // At -34 the body just touches the block's edge at 0, and at -35 it is clear, so the floor
        // drops back to 0.
        EXPECT_EQ(walk.floor_at(each.z, each.ledge, {-34, 50}), each.passes ? each.top : 0);
        EXPECT_EQ(walk.floor_at(each.z, each.ledge, {-35, 50}), 0);
        // can_stand is given no height, so the block refuses it even where a step would pass.
        EXPECT_FALSE(walk.can_stand(ON_BLOCK));
    }
}

TEST(Walk, ADoorBlocksUntilItOpens) {
    protocol::MapLayout layout = field(YARD);
    layout.doors.push_back({.rect = BLOCK});
    Walk walk(layout);
    for (const bool open : {false, true, false}) {
        // The third round closes the door again, so opening it must not change the map for good.
        walk.set_door_open(0, open);
        EXPECT_EQ(walk.can_step(0, 50, {-100, 50}, {200, 50}), open);
        EXPECT_EQ(walk.can_step(0, 50, {-100, 50}, {-20, 50}), open);
        EXPECT_EQ(walk.can_stand(ON_BLOCK), open);
        EXPECT_TRUE(is_walkable_through_doors(walk.map(), {50, 50}));
    }
}

TEST(Walk, CopesWithALayoutAsLargeAsThePlane) {
    std::vector<protocol::Obstacle> obstacles(100, wall({HIGHEST - 10, LOWEST, HIGHEST, HIGHEST}));
    obstacles.push_back(prop(WHOLE_PLANE, 20));
    obstacles.push_back(wall({HIGHEST, HIGHEST, LOWEST, LOWEST}));
    const Walk walk(field(WHOLE_PLANE, obstacles));
    // HIGHEST - 45 + 34 ends one unit short of the walls at HIGHEST - 10, and HIGHEST - 44 touches
    // them. The obstacle with swapped corners must block nothing, and 1e30 is held at the edge of
    // the range.
    EXPECT_TRUE(walk.can_step(0, 50, {-1e30, -1e30}, {HIGHEST - 45, HIGHEST - 35}));
    EXPECT_FALSE(walk.can_step(0, 50, {-1e30, -1e30}, {HIGHEST - 44, HIGHEST - 35}));
    EXPECT_EQ(walk.floor_at(0, 50, {-1e30, 1e30}), 20);
}

TEST(Elevation, AJumpFollowsGravity) {
    Body body;
    EXPECT_EQ(body.flight(0.1).z, 0);
    EXPECT_TRUE(body.jump());
    // Both numbers fit a launch at 796 against a pull of 1929: 79.6 - 9.645 = 69.955, and 796 -
    // 192.9 = 603.1. Asking for a flight does not advance the body.
    EXPECT_DOUBLE_EQ(body.flight(0.1).z, 69.955);
    EXPECT_DOUBLE_EQ(body.flight(0.1).vz, 603.1);
    body.vz = 5;
    EXPECT_FALSE(body.jump());
    EXPECT_EQ(body.vz, 5);
}

TEST(Elevation, ABodyMeetsTheFloorUnderIt) {
    // A grounded body ignores the proposed flight and follows floors up to 50 away: 9.5 rounds to
    // 10 and so reaches 60, and a drop of 51 starts a fall at speed 0. In the air the margin is
    // 12, taken from the old height: from 120 it reaches 132 but not 133. The landing reports the
    // downward speed as a whole number, so 300.9 gives 300, a rising body gives 0, and huge speeds
    // stop at the top of 32 bits.
    const struct {
        std::uint16_t top;
        Body before;
        elevation::Flight proposed;
        Landing landing;
        Body after;
    } cases[] = {
        {45, {0, 0, true}, {999, 999}, {Landing::Stay}, {45, 0, true}},
        {60, {0, 0, true}, {}, {Landing::Stay}, {0, 0, true}},
        {60, {9.5, 0, true}, {}, {Landing::Stay}, {60, 0, true}},
        {50, {100, 0, true}, {}, {Landing::Stay}, {50, 0, true}},
        {49, {100, 7, true}, {}, {Landing::Fall}, {100, 0, false}},
        {45, {120, -1, false}, {45, -300.9}, {Landing::Land, 300}, {45, 0, true}},
        {132, {120, 1, false}, {121, 80}, {Landing::Land, 0}, {132, 0, true}},
        {133, {120, -1, false}, {40, -300}, {Landing::Stay}, {40, -300, false}},
        {45, {1e30, -1, false}, {-1, -1e30}, {Landing::Land, 4'294'967'295}, {45, 0, true}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const Walk walk(field(YARD, {prop(BLOCK, each.top)}));
        Body body = each.before;
        EXPECT_EQ(walk.settle(body, ON_BLOCK, each.proposed), each.landing);
        EXPECT_EQ(std::tie(body.z, body.vz, body.grounded), std::tie(each.after.z, each.after.vz, each.after.grounded));
    }
}

}  // namespace
}  // namespace ithmoor::world::walk
