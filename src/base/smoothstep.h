#pragma once

#include <algorithm>
#include <concepts>
#include <type_traits>

namespace ithmoor {

/// Eases from 0 to 1 as `t` goes from 0 to 1, and is flat outside. NaN stays NaN.
template <std::floating_point Float>
[[nodiscard]] constexpr Float smoothstep(Float t) {
    t = std::clamp<Float>(t, 0, 1);
    return t * t * (3 - 2 * t);
}

/// Eases from 0 to 1 as `x` goes from one edge to the other. The edges may stand in either order.
template <std::floating_point Float>
[[nodiscard]] constexpr Float smoothstep(std::type_identity_t<Float> from, std::type_identity_t<Float> to, Float x) {
    return smoothstep((x - from) / (to - from));
}

}  // namespace ithmoor
