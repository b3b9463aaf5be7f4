#pragma once

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "base/numeric.h"

namespace ithmoor::protocol {

/// A point on the ground plane, in centimetres. x grows toward East and y toward South; the scene calls y "z".
struct Pos {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const Pos&) const = default;
    static auto fields(auto& self) { return std::tie(self.x, self.y); }
};

/// An axis-aligned rectangle on the ground plane, in centimetres. A server may send any four numbers, so everything
/// here is defined for all of them: sizes wrap, and an inverted rectangle contains and overlaps nothing.
struct Rect {
    std::int32_t min_x = 0;
    std::int32_t min_y = 0;
    std::int32_t max_x = 0;
    std::int32_t max_y = 0;

    /// An odd size puts the extra centimetre on the maximum side.
    [[nodiscard]] static constexpr Rect centered(std::int32_t x, std::int32_t y, std::int32_t width,
                                                 std::int32_t depth) {
        const std::int32_t west = wrapping_sub(x, width / 2);
        const std::int32_t north = wrapping_sub(y, depth / 2);
        return {west, north, wrapping_add(west, width), wrapping_add(north, depth)};
    }

    [[nodiscard]] constexpr std::int32_t width() const { return wrapping_sub(max_x, min_x); }
    [[nodiscard]] constexpr std::int32_t depth() const { return wrapping_sub(max_y, min_y); }

    /// Rounded toward zero.
    [[nodiscard]] constexpr Pos center() const {
        return {static_cast<std::int32_t>((std::int64_t{min_x} + max_x) / 2),
                static_cast<std::int32_t>((std::int64_t{min_y} + max_y) / 2)};
    }

    [[nodiscard]] constexpr bool is_inverted() const { return min_x > max_x || min_y > max_y; }

    /// The minimum edges are inside and the maximum edges outside.
    [[nodiscard]] constexpr bool contains(std::int32_t x, std::int32_t y) const {
        return min_x <= x && x < max_x && min_y <= y && y < max_y;
    }
    [[nodiscard]] constexpr bool contains(Pos point) const { return contains(point.x, point.y); }

    /// Whether the circle lies wholly inside. It may touch any edge.
    [[nodiscard]] constexpr bool contains_circle(std::int32_t x, std::int32_t y, std::int32_t radius) const {
        const std::int64_t reach = radius;
        return x - reach >= min_x && x + reach <= max_x && y - reach >= min_y && y + reach <= max_y;
    }

    /// Whether the circle's interior reaches the rectangle, its maximum edges included. Touching is not enough.
    [[nodiscard]] constexpr bool overlaps_circle(std::int32_t x, std::int32_t y, std::int32_t radius) const {
        const std::int64_t reach = std::max<std::int64_t>(radius, -std::int64_t{radius});
        const std::int64_t dx = distance_outside(x, min_x, max_x);
        const std::int64_t dy = distance_outside(y, min_y, max_y);
        // Leaving early also keeps the squares within 64 bits.
        if (dx >= reach || dy >= reach || is_inverted()) return false;
        return dx * dx + dy * dy < reach * reach;
    }

    bool operator==(const Rect&) const = default;
    static auto fields(auto& self) { return std::tie(self.min_x, self.min_y, self.max_x, self.max_y); }

private:
    static constexpr std::int64_t distance_outside(std::int64_t value, std::int64_t low, std::int64_t high) {
        return std::max(std::max(low - value, value - high), std::int64_t{0});
    }
};

}  // namespace ithmoor::protocol
