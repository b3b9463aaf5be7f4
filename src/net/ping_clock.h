#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "net/options.h"

namespace ithmoor::net {

/// Times the round trips of the latest pings, which it knows by their stamps.
class PingClock {
public:
    static constexpr std::size_t CAPACITY = 8;

    void record(double stamp, Clock::time_point now);

    /// The milliseconds since the oldest ping with exactly this stamp went out. Pings older than that are given up.
    [[nodiscard]] std::optional<double> answered(Clock::time_point now, double stamp);

private:
    struct Ping {
        double stamp = 0;
        Clock::time_point sent;
    };

    std::vector<Ping> unanswered_;  ///< Oldest first.
};

}  // namespace ithmoor::net
