/*
 * Matches pongs to pings by stamp; the list stays in sending order because `record` appends at the
 * end.
 */
#include "net/ping_clock.h"

#include <algorithm>

#include "base/duration.h"

namespace ithmoor::net {

void PingClock::record(double stamp, Clock::time_point now) {
    if (unanswered_.size() == CAPACITY) unanswered_.erase(unanswered_.begin());
    unanswered_.push_back({stamp, now});
}

std::optional<double> PingClock::answered(Clock::time_point now, double stamp) {
    const auto ping =
        std::find_if(unanswered_.begin(), unanswered_.end(), [&](const Ping& sent) { return sent.stamp == stamp; });
    if (ping == unanswered_.end()) return std::nullopt;
    const double rtt_ms = elapsed_ms(now - ping->sent);
    // Drops the match and all before it: with 1, 2 and 3 waiting, an answer to 2 leaves only 3.
    unanswered_.erase(unanswered_.begin(), ping + 1);
    return rtt_ms;
}

}  // namespace ithmoor::net
