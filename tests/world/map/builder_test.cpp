/*
 * Checks how a town map is put together from buildings, roads, scattered props and upper storeys.
 * Sizes and positions go in as metres for buildings and roads, and come out as centimetres in the
 * layout. Later steps read what earlier ones placed: scatter avoids existing obstacles, and
 * upstairs::add looks at landmarks and obstacles to find room for a flight. The order of the calls
 * on a builder therefore matters.
 */
#include "world/map/builder.h"

#include <gmock/gmock.h>

#include "world/map/kingsford/scatter.h"
#include "world/map/roads.h"
#include "world/map/upstairs.h"

namespace ithmoor::world::map {
namespace {

using protocol::Floor;
using protocol::Stair;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Keeps buildings bare, so the tests see just the walls and props they ask for.
Furniture unfurnished(std::string_view /*name*/, Room /*room*/) { return {}; }

Builder empty_map(FurnitureRule furniture = unfurnished) {
    return {"test", {-10000, -10000, 10000, 10000}, {}, furniture};
}

std::vector<Rect> obstacle_rects(const Builder& builder) {
    std::vector<Rect> rects;
    for (const Obstacle& obstacle : builder.layout().obstacles) rects.push_back(obstacle.rect);
    return rects;
}

TEST(Builder, BuildingHasFourWallsWithAGapForItsDoor) {
    Builder builder = empty_map();
    // Width is measured between the middles of the walls. Half of 16.01 m is cut to 800 cm, and
    // half of a 60 cm wall brings the outer edge to 830.
    const Rect outside = builder.building({.name = "inn", .width = 16.01, .depth = 14, .height = 7.5});

    EXPECT_EQ(outside, (Rect{-830, -730, 830, 730}));
    EXPECT_THAT(builder.layout().landmarks, ElementsAre(Landmark{"inn", outside, 750, Side::North}));
    EXPECT_THAT(builder.layout().doors, ElementsAre(protocol::Door{"inn", {-266, -730, 266, -670}, Side::North}));
    // The front wall is split by the door, whose gap is about a third of the wall. The front and
    // back walls include the corners, and the side walls run between them from -670 to 670, so no
    // two walls overlap.
    EXPECT_THAT(obstacle_rects(builder),
                ElementsAre(Rect{-830, -730, -266, -670}, Rect{266, -730, 830, -670}, Rect{-830, 670, 830, 730},
                            Rect{-830, -670, -770, 670}, Rect{770, -670, 830, 670}));
}

TEST(Builder, LargePublicBuildingsHaveANarrowArch) {
    // An ordinary door is a third of its wall: 4400 / 3 is 1466. The bank at 44 m gets an arch of
    // 290 instead, but at 11 m it keeps its third, 366. A longer name that merely begins with bank
    // is no special case.
    const struct {
        std::string_view name;
        double wall_length;
        Cm door_width;
    } cases[] = {
        {"bank", 44, 290},       {"bank", 11, 366},          {"shrine_2", 12, 240},
        {"granary", 20.98, 264}, {"bank_farbank", 44, 1466},
    };
    for (const auto& [name, wall_length, door_width] : cases) {
        Builder builder = empty_map();
        builder.building({.name = name, .width = 10, .depth = wall_length, .door = Side::West});
        EXPECT_EQ(builder.layout().doors[0].rect, Rect::centered(-500, 0, 60, door_width)) << name;
    }
}

TEST(Builder, FurnitureTurnsWithTheDoor) {
    const FurnitureRule one_bed = [](std::string_view /*name*/, Room room) {
        return Furniture{{PropKind::Bed, room.half_width, -200, 2}};
    };
    // The rule describes a room as seen with its door to the north. For the door to the east the
    // room's half width is 670, and the bed at (670, -200) turns to (200, 670) around the centre
    // at (1000, 2000), with one more quarter turn. Turns count modulo 4, so 2 + 2 gives 0.
    const struct {
        Side door;
        Pos at;
        Turns turns;
    } cases[] = {
        {Side::North, {1770, 1800}, 2},
        {Side::East, {1200, 2670}, 3},
        {Side::South, {230, 2200}, 0},
        {Side::West, {800, 1330}, 1},
    };
    for (const auto& [door, at, turns] : cases) {
        Builder builder = empty_map(one_bed);
        builder.building({.name = "inn", .x = 10, .y = 20, .width = 16, .depth = 14, .door = door});
        // The variant is taken from the final place of the prop, after turning, so moving a
        // building changes the look of its furniture.
        EXPECT_THAT(builder.layout().props,
                    ElementsAre(Prop{PropKind::Bed, at.x, at.y, turns, position_variant(at.x, at.y)}));
    }
}

TEST(Builder, PositionVariantIsNeverNegative) {
    EXPECT_EQ(position_variant(100, 200), 89);
    EXPECT_EQ(position_variant(-1, 0), 220);
    EXPECT_EQ(position_variant(-2000, -2650), 177);
}

TEST(Roads, StraightStretchIsOnePieceAndASlantedOneAStaircase) {
    // The first stretch runs straight along y and the second slants, so both ways of cutting are
    // met in one road.
    const MetrePoint north[] = {{0, -86}, {0, -300}, {80, -552}};
    const std::vector<Rect> pieces = road_pieces(north, 6);
    ASSERT_THAT(pieces, SizeIs(1 + 14));
    // The piece reaches half the road's width, 3 m, past both ends, so that stretches overlap
    // where they meet: -86 becomes -83 and -300 becomes -303.
    EXPECT_EQ(pieces[0], (Rect{-300, -30300, 300, -8300}));
    // The slant is cut into 14 slices of 18 m. Each moves about 5.71 m sideways, just under the
    // road's 6 m, so neighbouring slices still join.
    EXPECT_EQ(pieces[1], (Rect{-15, -32100, 585, -29700}));

    // With equal rises the slices run along x: 430 to 436, made 3 m longer at both ends, is 427 to
    // 439.
    const MetrePoint diagonal[] = {{430, 0}, {580, -150}};
    EXPECT_EQ(road_pieces(diagonal, 6).front(), (Rect{42700, -600, 43900, 0}));
}

TEST(Roads, CrossingIsFoundOnlyWhereTheRoadRuns) {
    const MetrePoint road[] = {{0, 0}, {100, 0}, {200, -50}};
    // At 150 the road is halfway along its second stretch, from 0 to -50. At 201 it has already
    // ended.
    EXPECT_EQ(road_crossing(road, 150), -25);
    EXPECT_FALSE(road_crossing(road, 201));
}

TEST(Scatter, KeepsClearOfObstaclesAndAprons) {
    const Rect apron[] = {{1000, 0, 1500, 500}};
    const auto is_placed = [&](Spot torch) {
        // Each try gets a new builder, so an earlier torch cannot stand in the way of the next.
        Builder builder = empty_map();
        builder.wall("wall", {-100, -100, 0, 100});
        kingsford::scatter(builder, apron, PropKind::Torch, torch);
        return !builder.layout().props.empty();
    };
    // The wall ends at x 0 and keeps the torch more than 35 away, whereas an apron refuses just
    // the places inside it, so one centimetre outside is enough.
    EXPECT_TRUE(is_placed({36, 0}));
    EXPECT_FALSE(is_placed({35, 0}));
    EXPECT_TRUE(is_placed({999, 100}));
    EXPECT_FALSE(is_placed({1000, 100}));
}

TEST(Scatter, OnlyBuildingsHaveAnApron) {
    const Rect rect{-2230, -5830, 2230, -3170};
    const Landmark landmarks[] = {
        {"square", rect, 0}, {"tower_nw", rect, 900}, {"watergate_east", rect, 900}, {"bank", rect, 900, Side::South}};
    // The apron is a square of 500 centred on the door. It starts 50 inside the southern edge, at
    // -3170 - 50 = -3220, and reaches 450 beyond it.
    EXPECT_THAT(kingsford::door_aprons(landmarks), ElementsAre(Rect{-250, -3220, 250, -2720}));
}

/// A square building with its door to the north, given an upper storey if it has the space.
MapLayout with_upstairs(std::string_view name, Cm room_size, std::initializer_list<Rect> in_the_way = {}) {
    Builder builder = empty_map();
    // The extra 120 is a wall of 60 on each side, so room_size is the free space inside.
    builder.place(name, Rect::centered(0, 0, room_size + 120, room_size + 120), Side::North);
    // The clutter has to be placed before upstairs::add, which chooses the flight by what already
    // stands there.
    builder.walls("clutter", in_the_way);
    // A name without a building must be skipped without stopping the ones after it.
    const std::string_view names[] = {"missing", name};
    upstairs::add(builder, names);
    return std::move(builder).finish();
}

TEST(Upstairs, FirstFlightRunsAlongTheBackWall) {
    const MapLayout map = with_upstairs("mill", 800);
    // The door is to the north, so the back wall is at y 400. The flight is 360 long and 110 wide,
    // and leaves 20 to that wall.
    const Rect flight{-250, 270, 110, 380};
    EXPECT_THAT(map.floors, ElementsAre(Floor{"mill", 1, 200000, 0}));
    EXPECT_THAT(map.stairs,
                ElementsAre(Stair{"mill", 0, 1, flight, Side::East}, Stair{"mill", 1, 0, flight, Side::West}));

    const auto wall = [](const Rect& rect) { return Obstacle{rect, ObstacleKind::Wall, "stair_mill"}; };
    // Each long side of the flight gets a rail 12 wide, once on the ground and once on the storey,
    // 200000 further along x.
    EXPECT_THAT(map.obstacles, ElementsAre(wall({-250, 258, 110, 270}), wall({199750, 258, 200110, 270}),
                                           wall({-250, 380, 110, 392}), wall({199750, 380, 200110, 392})));
    EXPECT_THAT(map.props, IsEmpty());
}

TEST(Upstairs, CrowdedBackWallSendsTheFlightToASideWall) {
    const Rect back_wall{-400, 300, 400, 400};
    const Rect left_front_corner{-400, -400, -300, -300};
    const Rect left_flight{-380, -250, -270, 110};
    // The clutter from y 300 covers part of the usual flight. On the side wall the foot is at y
    // -250 and the climb goes south.
    EXPECT_EQ(with_upstairs("mill", 800, {back_wall}).stairs.at(0), (Stair{"mill", 0, 1, left_flight, Side::South}));
    // With the corner by that foot blocked, the same flight is turned round and starts from its
    // other end.
    EXPECT_EQ(with_upstairs("mill", 800, {back_wall, left_front_corner}).stairs.at(0),
              (Stair{"mill", 0, 1, left_flight, Side::North}));
}

TEST(Upstairs, SmallRoomGetsNothing) {
    for (const Cm room_size : {650, 700}) {
        const MapLayout map = with_upstairs("home_1", room_size);
        // All four lists are checked, because a storey without stairs, or rails without a flight,
        // would be worse than nothing.
        EXPECT_TRUE(map.floors.empty() && map.stairs.empty() && map.obstacles.empty() && map.props.empty());
    }
}

TEST(Upstairs, FurnitureLeavesTheStairwellFree) {
    std::vector<Pos> beds;
    for (const Prop& prop : with_upstairs("home_1", 1200).props) {
        if (prop.kind == PropKind::Bed) beds.push_back({prop.x, prop.y});
    }
    // Less the storey's shift of 200000, the one bed stands at (545, 490) in the plan of the room.
    EXPECT_THAT(beds, ElementsAre(Pos{200545, 490}));
}

}  // namespace
}  // namespace ithmoor::world::map
