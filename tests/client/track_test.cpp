/*
 * Checks how a track of timed places is played back: interpolation, turning, pauses, stalls and
 * the limit on stored samples. Tests push samples, then ask for the motion shown at a given moment
 * or look at the stall that a push reports.
 */
#include "client/track.h"

#include <gtest/gtest.h>

namespace ithmoor::client {
namespace {

// Playback runs 150 ms behind, and adding that here lets tests use the samples' own times.
Motion shown_at(const Track& track, double time) { return track.sample(time + 150); }

TEST(Track, InterpolatesInsideItsSpanAndStandsOutside) {
    Track track({1000, {0, 0, 0, 100}});
    EXPECT_EQ(shown_at(track, 5000), (Motion{{0, 0, 0, 100}, false}));

    track.push({1050, {40, -80, 8, 200}}, 0);
    track.push({1100, {40, -80, 16, 200}}, 0);
    EXPECT_EQ(shown_at(track, 1000), (Motion{{0, 0, 0, 100}, false}));
    // A quarter of the way from 1000 to 1050: x is 40 / 4 = 10 and the heading 100 + 100 / 4 =
    // 125.
    EXPECT_EQ(shown_at(track, 1012.5), (Motion{{10, -20, 2, 125}, true}));
    EXPECT_EQ(shown_at(track, 1050), (Motion{{40, -80, 8, 200}, true}));
    EXPECT_EQ(shown_at(track, 1075), (Motion{{40, -80, 12, 200}, false})) << "rising alone is not moving";
    EXPECT_EQ(shown_at(track, 1101), (Motion{{40, -80, 16, 200}, false}));
}

TEST(Track, TurnsTheShortWay) {
    const struct {
        double from, to, halfway;
    } turns[] = {
        {65'000, 500, 65'518}, {500, 65'000, 65'518}, {65'000, 1000, 232}, {0, 32'768, 16'384}, {32'768, 0, 16'384}};
    // Headings wrap at 65,536. From 65,000 to 1000 is 1536 forwards; half of it gives 65,768,
    // which wraps to 232. An exact half turn goes the way that does not wrap.
    for (const auto& [from, to, halfway] : turns) {
        Track track({0, {.heading = from}});
        track.push({50, {.heading = to}}, 0);
        EXPECT_EQ(shown_at(track, 25).place.heading, halfway) << from << " to " << to;
    }
}

TEST(Track, HoldsStillUntilJustBeforeAMoveThatFollowsAPause) {
    Track steady({0, {}});
    steady.push({180, {.x = 180}}, 0);
    EXPECT_EQ(shown_at(steady, 45), (Motion{{.x = 45}, true}));

    Track paused({0, {}});
    EXPECT_EQ(paused.push({181, {.x = 180}}, 31), std::nullopt) << "a pause is no stall";
    EXPECT_EQ(shown_at(paused, 81), (Motion{{.x = 0}, false}));
    // After a gap of over 180 ms the move fills only the last 100: it starts at 81 and is half
    // done at 131.
    EXPECT_EQ(shown_at(paused, 131), (Motion{{.x = 90}, true}));
}

TEST(Track, ReportsAStallOnlyWhenPlaybackRanOutInMidMovement) {
    const struct {
        Place next;
        double render;
        std::optional<double> stall;
    } pushes[] = {
        {{.x = 1}, 0, {}}, {{.z = 1}, 30, 30}, {{.y = 1}, 999, 999}, {{.x = 1}, 1000, {}}, {{.heading = 9}, 30, {}}};
    for (const auto& [next, render, stall] : pushes)
        EXPECT_EQ(Track({0, {}}).push({50, next}, render), stall) << render;
}

TEST(Track, OverwritesASampleThatIsNotLaterAndKeepsTwenty) {
    Track track({0, {}});
    for (int tick = 1; tick <= 20; ++tick) track.push({tick * 50.0, {.x = tick * 1.0}}, 0);
    EXPECT_EQ(shown_at(track, 0), (Motion{{.x = 1}, false}));

    EXPECT_EQ(track.push({990, {.x = 39}}, 1100), std::nullopt);
    // The newest sample takes the new place but keeps its time of 1000: halfway from 19 at 950 to
    // 39 is 29.
    EXPECT_EQ(shown_at(track, 975).place.x, 29);
}

}  // namespace
}  // namespace ithmoor::client
