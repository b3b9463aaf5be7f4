/*
 * Tries steps from the origin against nearby bodies, so an expected end is also the part of the
 * step that survived. The first test pins which moves count as pushing; the others rest on that
 * rule to show a step bent, passed or cancelled.
 */
#include "world/body.h"

#include <vector>

#include <gtest/gtest.h>

namespace ithmoor::world::body {
namespace {

constexpr Point START{0, 0};

Step step_to(Point to, const std::vector<Nearby>& bodies, bool can_pass = false, const std::vector<Id>& ignore = {}) {
    return resolve_step(bodies, ignore, can_pass, START, to);
}

TEST(Bodies, OnlyAMoveThatComesNearerPushes) {
    EXPECT_TRUE(pushes_into_at(START, {20, 0}, {79, 0}, 60));
    EXPECT_FALSE(pushes_into_at(START, {20, 0}, {80, 0}, 60));
    // Both ends are over 100 from the body, but the way passes {100, 0}, which is 50 from it.
    EXPECT_TRUE(pushes_into_at(START, {200, 0}, {100, 50}, 60)) << "the whole way counts";
    // These bodies overlap already, at a distance of 30, yet moving outward, sideways or not at
    // all brings them no nearer.
    EXPECT_FALSE(pushes_into_at(START, {-20, 0}, {30, 0}, 60));
    EXPECT_FALSE(pushes_into_at(START, {0, 20}, {30, 0}, 60));
    EXPECT_FALSE(pushes_into_at(START, START, {30, 0}, 60));
    EXPECT_TRUE(touching_at(START, {59.999, 0}));
    // 36 and 48 make a distance of exactly 60, which no longer touches.
    EXPECT_FALSE(touching_at(START, {36, 48}));
}

TEST(Bodies, AStepKeepsOnlyItsSidewaysPart) {
    EXPECT_EQ(step_to({20, 10}, {}), (Step{.end = {20, 10}}));
    EXPECT_EQ(step_to({20, 10}, {{7, {50, 0}}}), (Step{.end = {0, 10}}));
    EXPECT_EQ(step_to({20, 0}, {{7, {50, 0}}}), (Step{.end = START}));
    EXPECT_EQ(step_to({20, 0}, {{7, {50, 0}}}, false, {7}), (Step{.end = {20, 0}}));
}

TEST(Bodies, OnlyALoneBlockerIsPassed) {
    // Body 6 touches too, but the step leads away from it, so 7 is the lone blocker and its id is
    // returned.
    EXPECT_EQ(step_to({20, 10}, {{6, {-50, 0}}, {7, {50, 0}}}, true), (Step{7, {20, 10}}));
    // Body 7 takes the x part away, and 8 is passed by the {0, 10} that is left.
    EXPECT_EQ(step_to({20, 10}, {{7, {50, 0}}, {8, {0, 50}}}, true), (Step{8, {0, 10}}));
}

TEST(Bodies, AStepThatCannotBeBentClearIsCancelled) {
    // Each of the two turns the step toward the other.
    EXPECT_EQ(step_to({20, 0}, {{7, {20, 45}}, {8, {20, -45}}}), (Step{.end = START}));
    EXPECT_EQ(step_to({20, 10}, {{7, {1e-7, 0}}}), (Step{.end = START}));
}

}  // namespace
}  // namespace ithmoor::world::body
