#pragma once

#include <cstddef>
#include <vector>

namespace ithmoor::client {

/// The last few round-trip times to the server, in milliseconds. Every figure is 0 while there is none.
class RoundTrips {
public:
    /// Ignores a time that no real round trip takes.
    void add(double rtt_ms);

    [[nodiscard]] std::size_t count() const { return rtt_history_.size(); }
    [[nodiscard]] double newest_ms() const;
    [[nodiscard]] double average_ms() const;
    [[nodiscard]] double worst_ms() const;
    [[nodiscard]] double jitter_ms() const { return jitter_ms_; }

private:
    std::vector<double> rtt_history_;  ///< Oldest first.
    double jitter_ms_ = 0;
};

}  // namespace ithmoor::client
