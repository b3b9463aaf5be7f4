#pragma once

#include <optional>
#include <span>
#include <vector>

#include "world/map/vocabulary.h"

namespace ithmoor::world::map {

/// The rectangles that pave a road along a line of points. A straight stretch is one rectangle, which reaches half a
/// width past both ends; a slanted one is a staircase whose steps are at most a width apart. The width is at least 1
/// cm.
[[nodiscard]] std::vector<Rect> road_pieces(std::span<const MetrePoint> points, double width);

/// The y at which a road first crosses a line from north to south, or nothing when it does not reach it.
[[nodiscard]] std::optional<double> road_crossing(std::span<const MetrePoint> points, double x);

}  // namespace ithmoor::world::map
