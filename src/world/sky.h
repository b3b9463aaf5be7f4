#pragma once

#include <cstdint>

// The sun and the moon, seen from the world's one site: 23.5 degrees south, 46.63 degrees west.

namespace ithmoor::world::clock {

struct SkyPosition {
    double elevation = 0;  ///< Degrees above the horizon.
    double azimuth = 0;    ///< Degrees from north through east, in [0, 360).
};

/// Local hours of the day.
struct SunTimes {
    double sunrise = 0;
    double sunset = 0;
};

struct Moon {
    double elevation = 0;     ///< Degrees above the horizon.
    double azimuth = 0;       ///< Degrees from north through east, in [0, 360).
    double phase = 0;         ///< 0 at new moon and 0.5 at full moon, in [0, 1).
    double illumination = 0;  ///< The lit fraction of the disc.
};

[[nodiscard]] SkyPosition sun_at(std::uint64_t unix_ms);

/// When the sun rises and sets on the local day that holds the moment.
[[nodiscard]] SunTimes sun_times(std::uint64_t unix_ms);

[[nodiscard]] Moon moon_at(std::uint64_t unix_ms);

}  // namespace ithmoor::world::clock
