#pragma once

#include <cstdint>
#include <vector>

#include "base/splitmix.h"
#include "world/map/builder.h"

// What is strewn over the open country by rule. Every random choice starts from a fixed seed, so a map always comes
// out the same.

namespace ithmoor::world::map {

/// The next draw of a generator, brought into [0, bound). Give each draw a statement of its own: the order in which
/// the parts of an expression are evaluated differs between compilers.
[[nodiscard]] inline Cm draw_below(SplitMix64& random, Cm bound) {
    return static_cast<Cm>(random.next() % static_cast<std::uint64_t>(bound));
}

/// Trees on a jittered grid, at most one to a cell, densest in the west.
struct Forest {
    Rect region;
    Cm cell_size = 0;
    Cm cell_margin = 0;  ///< The least distance from a tree to the edges of its cell.
    std::uint64_t seed = 0;
    std::vector<Rect> clearings;
};

/// Plants a forest, clear of the roads and of the obstacles that stand there already.
void plant_forest(Builder& builder, const Forest& forest);

/// Tries random points of a region, and puts a herb patch on those that are clear of roads and obstacles.
void sow_herbs(Builder& builder, const Rect& region, int attempts, std::uint64_t seed);

/// Points along the edges of a rectangle: pairs on the north and south edges, then pairs on the west and east edges.
[[nodiscard]] std::vector<Pos> perimeter_points(const Rect& rect, Cm spacing);

/// Puts boundary stones round a town's commons, except near a road or an obstacle and inside `opening`.
void mark_commons(Builder& builder, const Rect& commons, const Rect& opening = {});

/// A stone and a post on either side of a road, where it crosses a boundary.
void mark_road(Builder& builder, Spot stone, Spot post);

/// The point of a circle at an angle in radians, clockwise from the east.
[[nodiscard]] Spot on_circle(MetrePoint centre, double radius, double angle);

/// The places of twelve standing stones, with a gap toward each point of the compass.
[[nodiscard]] std::vector<Spot> stone_circle(MetrePoint centre, double radius);

}  // namespace ithmoor::world::map
