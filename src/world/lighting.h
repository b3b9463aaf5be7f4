#pragma once

#include <cstdint>

// When the towns' lamps and windows are lit. Hours are local and taken modulo 24; an argument that is not finite may
// give NaN.

namespace ithmoor::world::lighting {

/// A fixed random value in [0, 1) for the low 32 bits of two numbers.
[[nodiscard]] double hash01(std::int64_t a, std::int64_t b);

/// How late the lamp at this place lights, in [0, 1).
[[nodiscard]] double lamp_stagger(std::int64_t x_cm, std::int64_t z_cm);

/// How far the lighting of the lamps has come: 0 by day, 1 by night.
[[nodiscard]] double lamp_phase(double hour);

/// One lamp's brightness, 0 to 1. A larger stagger lights later and goes out earlier.
[[nodiscard]] double lamp_on(double hour, double stagger);
[[nodiscard]] double lamp_on_phase(double phase, double stagger);

/// The share of house windows that are lit.
[[nodiscard]] double window_share(double hour);

/// The share of shop windows that are lit, never less than that of the houses.
[[nodiscard]] double shop_share(double hour);

/// 0 by day and 1 by night, easing through dusk and dawn.
[[nodiscard]] double night_factor(double hour);

/// The share at which a window lights, from its random `unit` in [0, 1). A larger `capacity` lights it sooner.
[[nodiscard]] double window_threshold(double unit, double capacity);

/// One window's brightness, 0 to 1.
[[nodiscard]] double window_lit(double share, double threshold);

}  // namespace ithmoor::world::lighting
