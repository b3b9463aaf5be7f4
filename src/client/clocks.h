#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

// Every time here is in milliseconds.

namespace ithmoor::client {

/// Where a session reads the time: from the system, unless a test says otherwise.
struct TimeSources {
    std::function<std::chrono::steady_clock::time_point()> monotonic = std::chrono::steady_clock::now;
    std::function<std::chrono::system_clock::time_point()> wall = std::chrono::system_clock::now;
};

/// This machine's time.
class LocalClock {
public:
    explicit LocalClock(TimeSources sources);

    void restart();

    /// The session's clock, on which all its times are kept: how long ago the last restart was.
    [[nodiscard]] double now() const;

    /// Unix time; 0 on a machine that is set to before 1970.
    [[nodiscard]] double wall_ms() const;

private:
    TimeSources sources_;
    std::chrono::steady_clock::time_point epoch_;
};

/// How far the server's unix time is ahead of this machine's.
class ServerClock {
public:
    /// Takes in a reading that arrived at `wall_ms`, `rtt_ms` after we asked for it. Ignores one that is no date.
    void observe(double server_time_ms, double rtt_ms, double wall_ms);

    [[nodiscard]] double offset_ms() const { return clock_offset_ms_; }

private:
    double clock_offset_ms_ = 0;
    bool clock_known_ = false;
};

/// Lays the server's evenly spaced ticks onto the session's clock, so that the network's jitter is not played back.
class TickClock {
public:
    /// The session time that a tick which arrived `now` stands for.
    double stamp(std::uint32_t tick, double now);

    /// Session time minus tick time; 0 before the first tick.
    [[nodiscard]] double offset_ms() const { return tick_offset_.value_or(0); }

private:
    std::optional<double> tick_offset_;
};

}  // namespace ithmoor::client
