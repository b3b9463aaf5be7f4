#include "world/indexed_layout.h"

#include <utility>

#include "world/floors.h"

namespace ithmoor::world {
namespace {

/// About ten metres.
constexpr int BUCKET_BITS = 10;

template <class Record>
RectIndex index_of_rects(const std::vector<Record>& records) {
    std::vector<Rect> rects;
    rects.reserve(records.size());
    for (const Record& record : records) rects.push_back(record.rect);
    return {rects, BUCKET_BITS};
}

}  // namespace

IndexedLayout::IndexedLayout(protocol::MapLayout layout)
    : layout_(std::move(layout)), obstacles_(index_of_rects(layout_.obstacles)), doors_(index_of_rects(layout_.doors)) {
    for (const protocol::Floor& floor : layout_.floors) {
        const std::optional<Rect> area = floors::area_of(layout_, floor);
        const std::optional<Rect> room = floors::room_of(layout_, floor);
        if (area && room) storeys_.push_back({*area, *room});
    }
}

bool IndexedLayout::has_floor_for(Pos point) const {
    if (layout_.bounds.contains(point)) return fits_in(layout_.bounds, point);
    for (const Storey& storey : storeys_) {
        if (storey.area.contains(point)) return fits_in(storey.room, point);
    }
    return false;
}

bool is_walkable(const IndexedLayout& map, Pos point) {
    return is_walkable_through_doors(map, point) && !is_in_shut_door(map, point);
}

bool is_walkable_through_doors(const IndexedLayout& map, Pos point) {
    const auto in_the_way = [point](const protocol::Obstacle& obstacle) { return crowds(obstacle.rect, point); };
    return map.has_floor_for(point) && !map.any_obstacle(square_round(point, CLEARANCE_CM), in_the_way);
}

bool is_in_shut_door(const IndexedLayout& map, Pos point) {
    return map.any_shut_door(square_round(point, CLEARANCE_CM),
                             [point](const Rect& door) { return crowds(door, point); });
}

}  // namespace ithmoor::world
