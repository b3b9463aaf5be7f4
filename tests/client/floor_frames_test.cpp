/*
 * Lays out storeys that are stored far away on the map and checks that positions on them are put
 * back over their building. The frames and `MY_OFFSET` are shared by the whole namespace, so each
 * test sets what it needs first.
 */
#include "client/floor_frames.h"

#include <limits>

#include <gtest/gtest.h>

namespace ithmoor::client::map {
namespace {

using protocol::MapLayout;
using protocol::Pos;

TEST(FloorFrames, PutEachStoreyBackOnItsBuilding) {
    MY_OFFSET = {1, 2};
    // The first Inn spans 1000 by 800, so storey 2 covers x from 20,000 to 21,000 and z from -300
    // to 500.
    set_frames({.landmarks = {{"Inn", {0, 0, 1000, 800}}, {"Inn", {0, 0, 9000, 9000}}},
                .floors = {{"Ruin", 1, 50'000, 0}, {"Inn", 2, 20'000, -300}, {"Inn", 3, 20'500, -300}}});
    EXPECT_EQ(MY_OFFSET, Pos{});

    EXPECT_EQ(plan_of({20'000, -300}), (PlanPos{0, 0, 2})) << "the minimum edges are inside";
    EXPECT_EQ(plan_of({20'999, 0}), (PlanPos{999, 300, 2})) << "the first of two frames wins";
    EXPECT_EQ(plan_of({21'000, 0}), (PlanPos{500, 300, 3})) << "the maximum edges are outside";
    EXPECT_EQ(plan_of({20'000, 500}), (PlanPos{20'000, 500, 0})) << "only the first landmark of a name counts";
    EXPECT_EQ(plan_of({50'010, 10}), (PlanPos{50'010, 10, 0})) << "a floor without a landmark has no frame";
    EXPECT_EQ(ground({20'250, 0}), (ScenePoint{2.5f, 6, 3}));

    set_frames(MapLayout{});
    EXPECT_EQ(ground({20'250, -400}), (ScenePoint{202.5f, 0, -4}));
}

TEST(FloorFrames, WrapAbsurdNumbers) {
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    set_frames({.landmarks = {{"Tower", {10, 0, 20, 20}}}, .floors = {{"Tower", MAX, MAX, 0}}});
    // The sum and difference wrap: -MAX + 10 - MAX is 12 modulo 2^32, inside the tower. The
    // height, MAX * 300 cm, wraps to -300.
    EXPECT_EQ(ground({-MAX + 10, 0}), (ScenePoint{0.12f, -3, 0}));

    MY_OFFSET = {MAX, -5};
    EXPECT_EQ(on_my_floor({2, 2}), (Pos{-MAX, -3}));
}

}  // namespace
}  // namespace ithmoor::client::map
