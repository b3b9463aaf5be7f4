#pragma once

#include <concepts>
#include <type_traits>

namespace ithmoor {

/// `from` at `t` = 0 and `to` at `t` = 1, and on beyond both. Not `std::lerp`, whose rounding differs from the
/// server's.
template <std::floating_point Float>
[[nodiscard]] constexpr Float lerp(std::type_identity_t<Float> from, std::type_identity_t<Float> to, Float t) {
    return from + (to - from) * t;
}

}  // namespace ithmoor
