/*
 * Checks buildings whose upper storeys are copies of their ground plan, laid out far away on the
 * same plane. A point is first matched to a copy, which gives its level and its place in the plan;
 * walking, lift and hops between storeys build on that. One small inn with deliberately awkward
 * floors serves the whole file, and some tests change its first stair.
 */
#include "world/floors.h"

#include <gtest/gtest.h>

#include "world/indexed_layout.h"
#include "world/layouts.h"

namespace ithmoor::world::floors {
namespace {

using protocol::MapLayout;
using protocol::Side;

constexpr std::int32_t UPSTAIRS = 200'000;
constexpr Rect FLIGHT{0, 0, 400, 100};

// The fixture holds the traps the tests need: a floor whose building does not exist, a second and
// larger landmark with the same name, a level 3 copy that overlaps level 1 by half its width, and
// a level 4 copy that lies on the ground plan itself.
MapLayout inn() {
    MapLayout layout = field({-5000, -5000, 5000, 5000});
    layout.landmarks = {{.name = "inn", .rect = {0, 0, 1000, 800}}, {.name = "inn", .rect = {0, 0, 3000, 3000}}};
    layout.floors = {{.building = "nowhere", .level = 1, .dx = UPSTAIRS},
                     {.building = "inn", .level = 1, .dx = UPSTAIRS},
                     {.building = "inn", .level = 3, .dx = UPSTAIRS + 500},
                     {.building = "inn", .level = 4, .dx = 2000}};
    layout.stairs = {{.building = "inn", .level = 0, .to = 1, .rect = FLIGHT, .side = Side::East},
                     {.building = "inn", .level = 1, .to = 0, .rect = FLIGHT, .side = Side::West}};
    return layout;
}

TEST(Floors, APointBelongsToTheFirstCopyThatHoldsIt) {
    const IndexedLayout map(inn());
    EXPECT_EQ(level_at(map, {UPSTAIRS, 0}), 1);
    EXPECT_EQ(level_at(map, {UPSTAIRS + 999, 799}), 1);
    // Level 1 covers x offsets 0 to 999 and level 3 covers 500 to 1499. In the overlap the earlier
    // floor wins, so level 3 begins to show at 1000.
    EXPECT_EQ(level_at(map, {UPSTAIRS + 1000, 799}), 3);
    EXPECT_EQ(level_at(map, {UPSTAIRS + 999, 800}), 0) << "only the first landmark of a name counts";
    // The level 4 copy spans x 2000 to 2999 here, but the point is within the bounds of the
    // ground, and that is decided first.
    EXPECT_EQ(level_at(map, {2100, 100}), 0) << "the ground plan has no storeys";
    EXPECT_EQ(plan(map, {UPSTAIRS + 250, 300}), (Pos{250, 300}));
    EXPECT_EQ(plan(map, {2100, 100}), (Pos{2100, 100}));
}

TEST(Floors, ABodyMustFitOnTheGroundOrInARoom) {
    const IndexedLayout map(inn());
    const std::vector<Storey> storeys = storeys_of(map.layout());
    ASSERT_EQ(storeys.size(), 3) << "a floor of no building is no storey";
    // The room is the copy less a wall of 60 on each side: 1000 by 800 becomes 60 to 940 by 60 to
    // 740.
    EXPECT_EQ(room_of(storeys.front()), (Rect{UPSTAIRS + 60, 60, UPSTAIRS + 940, 740}));
    // A body needs 35 between its centre and the wall, and 60 + 35 is 95. The same margin gives
    // 4965 at the field's edge of 5000.
    EXPECT_TRUE(is_walkable(map, {UPSTAIRS + 95, 95}));
    EXPECT_FALSE(is_walkable(map, {UPSTAIRS + 94, 95}));
    // An offset of 950 is in the level 1 wall, though it is well inside the level 3 room, which
    // starts at 560.
    EXPECT_FALSE(is_walkable(map, {UPSTAIRS + 950, 400})) << "the wall of the first copy hides the second";
    EXPECT_TRUE(is_walkable(map, {4965, -4965}));
    EXPECT_FALSE(is_walkable(map, {4966, 0}));
    EXPECT_FALSE(is_walkable(map, {9000, 0}));
}

// One storey rises 300 over a flight of 400, so x 319 gives 239.25, cut to 239. The hop starts at
// 320, four fifths of the way, and keeps the place in the plan. The flight down mirrors this with
// negative lifts, measured from its own upper end.
TEST(Floors, AFlightLiftsEvenlyAndHopsNearItsEnd) {
    const struct {
        Pos point;
        std::int32_t lift;
        std::optional<Pos> hop;
    } cases[] = {
        {{0, 0}, 0, {}},
        {{200, 100}, 150, {}},
        {{319, 50}, 239, {}},
        {{320, 50}, 240, Pos{UPSTAIRS + 320, 50}},
        {{400, 50}, 300, Pos{UPSTAIRS + 400, 50}},
        {{401, 50}, 0, {}},
        {{UPSTAIRS + 400, 50}, 0, {}},
        {{UPSTAIRS + 81, 50}, -239, {}},
        {{UPSTAIRS + 80, 50}, -240, Pos{80, 50}},
    };
    const IndexedLayout map(inn());
    for (const auto& each : cases) {
        EXPECT_EQ(lift_cm(map, each.point), each.lift) << each.point.x;
        EXPECT_EQ(hop(map, each.point), each.hop) << each.point.x;
    }
}

TEST(Floors, AFlightMayRunAlongY) {
    MapLayout layout = inn();
    layout.stairs[0].side = Side::South;
    // Ten of the 100 along y is a tenth of 300 when climbing south; climbing north, nine tenths of
    // the flight are already done.
    EXPECT_EQ(lift_cm(IndexedLayout(layout), {200, 10}), 30);
    layout.stairs[0].side = Side::North;
    EXPECT_EQ(lift_cm(IndexedLayout(layout), {200, 10}), 270);
}

TEST(Floors, OddFlightsDoNoHarm) {
    MapLayout layout = inn();
    protocol::Stair& stair = layout.stairs[0];
    // The inn has no level 2, so the flight has nowhere to hop to. The stair keeps this target for
    // the checks below, where the full rise is therefore 600.
    stair.to = 2;
    EXPECT_EQ(hop(IndexedLayout(layout), {400, 50}), std::nullopt);

    // A flight without length would divide by zero, and one with its ends swapped holds no point;
    // both give no lift.
    for (const Rect& rect : {Rect{200, 0, 200, 100}, Rect{400, 0, 0, 100}}) {
        stair.rect = rect;
        EXPECT_EQ(lift_cm(IndexedLayout(layout), {200, 50}), 0);
    }

    // The plane is wider than 32 bits can hold. Its middle is half of the 600 rise, which is 300.
    stair.rect = WHOLE_PLANE;
    EXPECT_EQ(lift_cm(IndexedLayout(layout), {0, 0}), 300);
    stair.to = HIGHEST;
    // At the far end the rise is the whole number of levels times 300, which wraps at 32 bits.
    EXPECT_EQ(lift_cm(IndexedLayout(layout), {HIGHEST, 0}), wrapping_mul(HIGHEST, 300));
}

}  // namespace
}  // namespace ithmoor::world::floors
