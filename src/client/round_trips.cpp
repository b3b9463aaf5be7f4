/*
 * Keeps a short window of round-trip times for the average and the worst, and a running jitter
 * that outlives the window.
 */
#include "client/round_trips.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ithmoor::client {
namespace {

constexpr std::size_t HISTORY_LENGTH = 12;
constexpr double LONGEST_RTT_MS = 30'000;
/// The estimator of RFC 3550, section 6.4.1.
constexpr double JITTER_GAIN = 1.0 / 16;

}  // namespace

void RoundTrips::add(double rtt_ms) {
    // NaN fails both comparisons and is dropped too.
    const bool plausible = rtt_ms >= 0 && rtt_ms <= LONGEST_RTT_MS;
    if (!plausible) return;
    // Must precede the push, while `newest_ms` is still the previous time: 40 then 72 lifts a
    // jitter of 0 to 32 / 16 = 2.
    if (count() > 0) jitter_ms_ += (std::abs(rtt_ms - newest_ms()) - jitter_ms_) * JITTER_GAIN;
    if (count() == HISTORY_LENGTH) rtt_history_.erase(rtt_history_.begin());
    rtt_history_.push_back(rtt_ms);
}

double RoundTrips::newest_ms() const { return rtt_history_.empty() ? 0 : rtt_history_.back(); }

double RoundTrips::average_ms() const {
    if (rtt_history_.empty()) return 0;
    return std::accumulate(rtt_history_.begin(), rtt_history_.end(), 0.0) / static_cast<double>(count());
}

double RoundTrips::worst_ms() const { return rtt_history_.empty() ? 0 : std::ranges::max(rtt_history_); }

}  // namespace ithmoor::client
