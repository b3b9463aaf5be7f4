#pragma once

#include <cstdint>
#include <numbers>

#include "base/numeric.h"

namespace ithmoor::client {

/// A direction as a share of `FULL_TURN`. Scripts see radians.
using Heading = std::uint16_t;

inline constexpr double FULL_TURN = 65536;
inline constexpr double RADIANS_PER_TURN = 2 * std::numbers::pi;

/// Also for a heading with a fraction, as playback gives them.
[[nodiscard]] constexpr double radians_of(double heading) { return heading * RADIANS_PER_TURN / FULL_TURN; }

/// The nearest heading to any angle; 0 for one that is not finite.
[[nodiscard]] inline Heading heading_of(double radians) {
    const double share = floor_mod(radians / RADIANS_PER_TURN, 1);
    return wrap<Heading>(round_half_away<std::uint32_t>(share * FULL_TURN));
}

}  // namespace ithmoor::client
