#include "net/ping_clock.h"

#include <algorithm>

namespace ithmoor::net {
namespace {

double to_milliseconds(std::chrono::nanoseconds elapsed) {
    const auto whole = std::chrono::floor<std::chrono::seconds>(elapsed);
    return (static_cast<double>(whole.count()) + static_cast<double>((elapsed - whole).count()) / 1e9) * 1000;
}

}  // namespace

void PingClock::record(double stamp, Clock::time_point now) {
    if (unanswered_.size() == CAPACITY) unanswered_.erase(unanswered_.begin());
    unanswered_.push_back({stamp, now});
}

std::optional<double> PingClock::answered(Clock::time_point now, double stamp) {
    const auto ping =
        std::find_if(unanswered_.begin(), unanswered_.end(), [&](const Ping& sent) { return sent.stamp == stamp; });
    if (ping == unanswered_.end()) return std::nullopt;
    const Clock::duration elapsed = std::max(now - ping->sent, Clock::duration::zero());
    unanswered_.erase(unanswered_.begin(), ping + 1);
    return to_milliseconds(elapsed);
}

}  // namespace ithmoor::net
