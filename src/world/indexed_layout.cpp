/*
 * Decides whether a body can stand at a spot: first it must have a floor, then the nearby
 * rectangles that the two bucketed indexes yield are tested one by one.
 */
#include "world/indexed_layout.h"

#include <utility>

namespace ithmoor::world {
namespace {

/// About ten metres.
constexpr int BUCKET_BITS = 10;

}  // namespace

// Members are initialized in the order of their declaration, so layout_ is filled before the
// indexes and storeys read it.
IndexedLayout::IndexedLayout(protocol::MapLayout layout)
    : layout_(std::move(layout)),
      obstacles_(RectIndex::of(layout_.obstacles, BUCKET_BITS)),
      doors_(RectIndex::of(layout_.doors, BUCKET_BITS)),
      storeys_(floors::storeys_of(layout_)) {}

bool IndexedLayout::has_floor_for(Pos point) const {
    // Inside the bounds the ground plan alone decides; the storeys are not consulted, even near
    // the edge.
    if (layout_.bounds.contains(point)) return fits_in(layout_.bounds, point);
    const floors::Storey* storey = floors::upper_storey_at(layout_.bounds, storeys_, point);
    return storey != nullptr && fits_in(floors::room_of(*storey), point);
}

bool is_walkable(const IndexedLayout& map, Pos point) {
    return is_walkable_through_doors(map, point) && !is_in_shut_door(map, point);
}

bool is_walkable_through_doors(const IndexedLayout& map, Pos point) {
    const auto in_the_way = [point](const protocol::Obstacle& obstacle) { return crowds(obstacle.rect, point); };
    // The square only gathers candidates. Its corners reach past the circle, so crowds has the
    // last word.
    return map.has_floor_for(point) && !map.any_obstacle(square_round(point, CLEARANCE_CM), in_the_way);
}

bool is_in_shut_door(const IndexedLayout& map, Pos point) {
    return map.any_shut_door(square_round(point, CLEARANCE_CM),
                             [point](const Rect& door) { return crowds(door, point); });
}

}  // namespace ithmoor::world
