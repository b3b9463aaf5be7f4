#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

// Conversions and sums that are defined for every input. A plain cast of a float that does not fit, or a signed
// overflow, is undefined behaviour, and our numbers come from servers and scripts.

namespace ithmoor {

/// For the few exact results that can pass 64 bits.
__extension__ using Int128 = __int128;

/// Drops the fraction. Saturates at the bounds of `Int`; NaN gives 0.
template <std::integral Int, std::floating_point Float>
[[nodiscard]] constexpr Int round_toward_zero(Float value) {
    using Limits = std::numeric_limits<Int>;
    // Where the maximum is no `Float` it rounds up to a power of two, so whatever lies below it fits.
    if (value >= static_cast<Float>(Limits::max())) return Limits::max();
    if (value > static_cast<Float>(Limits::min())) return static_cast<Int>(value);
    return value <= static_cast<Float>(Limits::min()) ? Limits::min() : Int{0};
}

/// The nearest integer; 2.5 gives 3 and -2.5 gives -3. Saturates at the bounds of `Int`; NaN gives 0.
template <std::integral Int, std::floating_point Float>
[[nodiscard]] Int round_half_away(Float value) {
    // Adding exactly one half would carry the float just below a half up to the next integer.
    constexpr Float nearly_half = Float{0.5} - std::numeric_limits<Float>::epsilon() / 4;
    return round_toward_zero<Int>(value + std::copysign(nearly_half, value));
}

/// The nearest integer; 2.5 gives 3 and -2.5 gives -2. Saturates at the bounds of `Int`; NaN gives 0.
template <std::integral Int, std::floating_point Float>
[[nodiscard]] Int round_half_up(Float value) {
    const Float below = std::floor(value);
    return round_toward_zero<Int>(value - below >= Float{0.5} ? below + 1 : below);
}

/// The value of `To` that is nearest to an integer of another type.
template <std::integral To, std::integral From>
[[nodiscard]] constexpr To saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    return static_cast<To>(value);
}

/// The same integer as a `To`; none when it does not fit.
template <std::integral To, std::integral From>
[[nodiscard]] constexpr std::optional<To> if_fits(From value) {
    if (!std::in_range<To>(value)) return std::nullopt;
    return static_cast<To>(value);
}

/// The low bits of an integer, read as two's complement.
template <std::integral To, std::integral From>
[[nodiscard]] constexpr To wrap(From value) {
    return static_cast<To>(value);
}

template <std::integral Int>
[[nodiscard]] constexpr Int wrapping_add(Int a, std::type_identity_t<Int> b) {
    return wrap<Int>(wrap<std::uint64_t>(a) + wrap<std::uint64_t>(b));
}

template <std::integral Int>
[[nodiscard]] constexpr Int wrapping_sub(Int a, std::type_identity_t<Int> b) {
    return wrap<Int>(wrap<std::uint64_t>(a) - wrap<std::uint64_t>(b));
}

template <std::integral Int>
[[nodiscard]] constexpr Int wrapping_mul(Int a, std::type_identity_t<Int> b) {
    return wrap<Int>(wrap<std::uint64_t>(a) * wrap<std::uint64_t>(b));
}

/// The quotient rounded toward negative infinity. The divisor is positive.
template <std::signed_integral Int>
[[nodiscard]] constexpr Int floor_div(Int dividend, std::type_identity_t<Int> divisor) {
    return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
}

/// The remainder in [0, divisor). The divisor is positive.
template <std::signed_integral Int>
[[nodiscard]] constexpr Int floor_mod(Int dividend, std::type_identity_t<Int> divisor) {
    const Int remainder = dividend % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

/// The remainder in [0, divisor]: a tiny negative dividend rounds to the divisor itself. The divisor is positive.
template <std::floating_point Float>
[[nodiscard]] Float floor_mod(Float dividend, std::type_identity_t<Float> divisor) {
    const Float remainder = std::fmod(dividend, divisor);
    return remainder < 0 ? remainder + divisor : remainder;
}

}  // namespace ithmoor
