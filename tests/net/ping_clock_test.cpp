/*
 * Checks how PingClock matches an answered stamp to a recorded ping and gives the milliseconds
 * between them; each time is passed in, so no test waits.
 */
#include "net/ping_clock.h"

#include <cmath>

#include <gtest/gtest.h>

namespace ithmoor::net {
namespace {

Clock::time_point at(int ms) { return Clock::time_point(std::chrono::milliseconds(ms)); }

TEST(PingClock, AnAnswerGivesUpOlderPings) {
    PingClock clock;
    for (const int stamp : {1, 2, 3}) clock.record(stamp, at(stamp * 1000));
    // The double just above 2 matches no stamp, and the miss leaves ping 2 to be answered on the
    // next line.
    EXPECT_EQ(clock.answered(at(3500), std::nextafter(2.0, 3.0)), std::nullopt);
    EXPECT_EQ(clock.answered(at(3500), 2), 1500);
    EXPECT_EQ(clock.answered(at(3500), 2), std::nullopt);
    EXPECT_EQ(clock.answered(at(3500), 1), std::nullopt);
    // Ping 3 was recorded at 3000, so this answer comes 1000 ms before it and counts as 0.
    EXPECT_EQ(clock.answered(at(2000), 3), 0);
}

TEST(PingClock, RemembersEightPings) {
    PingClock clock;
    for (int stamp = 1; stamp <= 9; ++stamp) clock.record(stamp, at(0));
    EXPECT_EQ(clock.answered(at(250), 1), std::nullopt);
    EXPECT_EQ(clock.answered(at(250), 2), 250);
}

TEST(PingClock, ARepeatedStampAnswersOldestFirst) {
    PingClock clock;
    clock.record(5, at(0));
    clock.record(5, at(250));
    EXPECT_EQ(clock.answered(at(500), 5), 500);
    EXPECT_EQ(clock.answered(at(500), 5), 250);
}

}  // namespace
}  // namespace ithmoor::net
