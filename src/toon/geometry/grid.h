#pragma once

#include <compare>
#include <cstdint>

#include "base/numeric.h"
#include "base/splitmix.h"
#include "toon/math/vector.h"

namespace ithmoor::toon {

/// A position snapped to a grid, so that nearly equal positions compare equal. Orders by x, then y, then z.
struct GridPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    /// Steps to the metre of the grid on which positions share their normals.
    static constexpr float COARSE = 10'000;
    /// Steps to the metre of the grid on which positions are the same vertex.
    static constexpr float FINE = 100'000;

    /// Halves go away from zero, a coordinate out of range saturates and NaN gives 0.
    [[nodiscard]] static GridPoint nearest(V3 position, float steps_per_metre) {
        const V3 steps = position * steps_per_metre;
        return {round_half_away<std::int32_t>(steps.x), round_half_away<std::int32_t>(steps.y),
                round_half_away<std::int32_t>(steps.z)};
    }

    [[nodiscard]] constexpr std::uint64_t hash() const { return SplitMix64::mix(packed()); }

    /// The three coordinates in one number, which equal points share: what `hash` mixes, and what a key made of
    /// several points may be built from before it is mixed once.
    [[nodiscard]] constexpr std::uint64_t packed() const {
        const auto bits = [](std::int32_t steps) { return wrap<std::uint64_t>(steps); };
        return bits(x) + (bits(y) << 21) + (bits(z) << 42);
    }

    // NOLINTNEXTLINE(modernize-use-nullptr): the check trips over the 0 that a defaulted ordering compares with.
    friend constexpr auto operator<=>(const GridPoint&, const GridPoint&) = default;
};

}  // namespace ithmoor::toon
