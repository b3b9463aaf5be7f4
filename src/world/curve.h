#pragma once

#include <cstddef>
#include <span>

namespace ithmoor::world {

struct CurveKey {
    double x = 0;
    double y = 0;
};

/// Reads the straight lines through two or more keys of rising `x`. The outer lines run on past the ends.
[[nodiscard]] constexpr double curve_at(std::span<const CurveKey> keys, double x) {
    std::size_t segment = keys.size() - 2;
    while (segment > 0 && x < keys[segment].x) --segment;
    const CurveKey& from = keys[segment];
    const CurveKey& to = keys[segment + 1];
    return from.y + (x - from.x) * (to.y - from.y) / (to.x - from.x);
}

}  // namespace ithmoor::world
