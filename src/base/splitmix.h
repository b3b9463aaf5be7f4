#pragma once

#include <cstdint>

namespace ithmoor {

/// The generator of Steele, Lea and Flood, "Fast splittable pseudorandom number generators" (2014).
class SplitMix64 {
public:
    static constexpr std::uint64_t GAMMA = 0x9E3779B97F4A7C15;

    explicit constexpr SplitMix64(std::uint64_t state) : state_(state) {}

    /// The output function alone: scrambles 64 bits, one to one.
    [[nodiscard]] static constexpr std::uint64_t mix(std::uint64_t bits) {
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    constexpr std::uint64_t next() { return mix(state_ += GAMMA); }

private:
    std::uint64_t state_;
};

}  // namespace ithmoor
