#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

// Fixed-width numbers on the wire. `bytes` has room for the whole number.

namespace ithmoor::protocol {

template <std::unsigned_integral Bits>
void store_little_endian(Bits bits, std::uint8_t* bytes) {
    for (std::size_t byte = 0; byte < sizeof bits; ++byte) bytes[byte] = static_cast<std::uint8_t>(bits >> (8 * byte));
}

template <std::unsigned_integral Bits>
[[nodiscard]] Bits load_little_endian(const std::uint8_t* bytes) {
    Bits bits = 0;
    for (std::size_t byte = 0; byte < sizeof bits; ++byte) bits |= static_cast<Bits>(Bits{bytes[byte]} << (8 * byte));
    return bits;
}

}  // namespace ithmoor::protocol
