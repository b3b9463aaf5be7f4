#pragma once

#include <algorithm>
#include <numbers>

#include "base/lerp.h"

namespace ithmoor::toon {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float TAU = 2 * PI;

[[nodiscard]] constexpr float square(float value) { return value * value; }

/// NaN stays NaN.
[[nodiscard]] constexpr float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// So that the overloads for vectors and poses do not hide it.
using ithmoor::lerp;

/// How far along `step` of `steps` is, from 0 to 1; 0 when there are no steps.
[[nodiscard]] constexpr float fraction(int step, int steps) {
    return steps == 0 ? 0 : static_cast<float>(step) / static_cast<float>(steps);
}

/// The value at `step` of `steps` even steps, at least one, from `from` to `to`.
[[nodiscard]] constexpr float stepped(float from, float to, int step, int steps) {
    return from + static_cast<float>(step) * (to - from) / static_cast<float>(steps);
}

/// A parabolic hump: 1 at `centre`, and 0 from `reach` away on either side.
[[nodiscard]] constexpr float bump(float x, float centre, float reach) {
    return std::max(1 - square((x - centre) / reach), 0.0f);
}

}  // namespace ithmoor::toon
