#include "client/clocks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/duration.h"

namespace ithmoor::client {
namespace {

constexpr double TICK_MS = 50;
/// The least delayed tick is the truest, so an early one is believed at once and a late one only by this share.
constexpr double LATE_TICK_GAIN = 0.02;

constexpr double LONGEST_COUNTED_RTT_MS = 2000;
constexpr double DRIFT_GAIN = 0.15;
/// A difference this large is no drift: one of the two clocks has been set.
constexpr double CLOCK_JUMP_MS = 5000;

}  // namespace

LocalClock::LocalClock(TimeSources sources) : sources_(std::move(sources)), epoch_(sources_.monotonic()) {}

void LocalClock::restart() { epoch_ = sources_.monotonic(); }

double LocalClock::now() const { return elapsed_ms(sources_.monotonic() - epoch_); }

double LocalClock::wall_ms() const { return elapsed_ms(sources_.wall().time_since_epoch()); }

void ServerClock::observe(double server_time_ms, double rtt_ms, double wall_ms) {
    if (!std::isfinite(server_time_ms) || server_time_ms <= 0) return;
    const double candidate = server_time_ms + std::min(rtt_ms, LONGEST_COUNTED_RTT_MS) / 2 - wall_ms;
    if (clock_known_ && std::abs(candidate - clock_offset_ms_) < CLOCK_JUMP_MS) {
        clock_offset_ms_ += DRIFT_GAIN * (candidate - clock_offset_ms_);
    } else {
        clock_offset_ms_ = candidate;
    }
    clock_known_ = true;
}

double TickClock::stamp(std::uint32_t tick, double now) {
    const double tick_ms = tick * TICK_MS;
    const double offset = now - tick_ms;
    if (!tick_offset_ || offset < *tick_offset_) {
        tick_offset_ = offset;
    } else {
        *tick_offset_ += LATE_TICK_GAIN * (offset - *tick_offset_);
    }
    return tick_ms + *tick_offset_;
}

}  // namespace ithmoor::client
