#pragma once

#include <chrono>

namespace ithmoor {

/// A span of time in milliseconds, with its fraction. A negative one gives 0.
[[nodiscard]] inline double elapsed_ms(std::chrono::nanoseconds elapsed) {
    if (elapsed.count() < 0) return 0;
    const auto whole = std::chrono::floor<std::chrono::seconds>(elapsed);
    return (static_cast<double>(whole.count()) + static_cast<double>((elapsed - whole).count()) / 1e9) * 1000;
}

}  // namespace ithmoor
