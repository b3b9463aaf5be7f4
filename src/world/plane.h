#pragma once

#include <algorithm>
#include <cstdint>

#include "base/numeric.h"
#include "protocol/geometry.h"

// The plane that a map lies on, in centimetres.

namespace ithmoor::world {

using protocol::Pos;
using protocol::Rect;

/// A position, or the way from one to another, not yet rounded to whole centimetres.
struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(double factor, Point vector) { return {factor * vector.x, factor * vector.y}; }
    friend constexpr Point operator/(Point vector, double divisor) { return {vector.x / divisor, vector.y / divisor}; }
};

[[nodiscard]] constexpr Point point_of(Pos pos) { return {static_cast<double>(pos.x), static_cast<double>(pos.y)}; }

/// The smallest rectangle with both points on its edges.
[[nodiscard]] constexpr Rect spanning(Pos a, Pos b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

/// Every edge moved outward, stopping at the end of the plane. An inverted rectangle stays as it is.
[[nodiscard]] constexpr Rect grown(const Rect& rect, std::int64_t margin) {
    if (rect.is_inverted()) return rect;
    return {saturate<std::int32_t>(rect.min_x - margin), saturate<std::int32_t>(rect.min_y - margin),
            saturate<std::int32_t>(rect.max_x + margin), saturate<std::int32_t>(rect.max_y + margin)};
}

/// The square round a circle.
[[nodiscard]] constexpr Rect square_round(Pos centre, std::int32_t radius) {
    return grown(spanning(centre, centre), radius);
}

/// What two rectangles share: inverted when they do not even touch.
[[nodiscard]] constexpr Rect intersection(const Rect& a, const Rect& b) {
    return {std::max(a.min_x, b.min_x), std::max(a.min_y, b.min_y), std::min(a.max_x, b.max_x),
            std::min(a.max_y, b.max_y)};
}

/// Whether two rectangles share a point, edges included.
[[nodiscard]] constexpr bool touch(const Rect& a, const Rect& b) { return !intersection(a, b).is_inverted(); }

/// Whether two rectangles reach into each other. Sharing an edge is not enough.
[[nodiscard]] constexpr bool overlap(const Rect& a, const Rect& b) {
    return a.min_x < b.max_x && b.min_x < a.max_x && a.min_y < b.max_y && b.min_y < a.max_y;
}

/// Whether `inner` lies wholly in `outer`. It may touch any edge.
[[nodiscard]] constexpr bool encloses(const Rect& outer, const Rect& inner) {
    return intersection(outer, inner) == inner;
}

/// Whether the point lies in the rectangle or on any of its edges.
[[nodiscard]] constexpr bool covers(const Rect& rect, Pos point) { return touch(rect, spanning(point, point)); }

}  // namespace ithmoor::world
