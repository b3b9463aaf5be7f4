#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "protocol/map_layout.h"
#include "world/plane.h"
#include "world/rect_index.h"
#include "world/storeys.h"

namespace ithmoor::world {

/// Toward the map, every body is a circle of this radius.
inline constexpr std::int32_t CLEARANCE_CM = 35;

/// Whether a body at `point` reaches into the rectangle.
[[nodiscard]] constexpr bool crowds(const Rect& rect, Pos point) {
    return rect.overlaps_circle(point.x, point.y, CLEARANCE_CM);
}

/// Whether a body at `point` lies wholly inside the rectangle.
[[nodiscard]] constexpr bool fits_in(const Rect& rect, Pos point) {
    return rect.contains_circle(point.x, point.y, CLEARANCE_CM);
}

/// A layout, arranged so that a question about one spot costs the same in a town of any size. It keeps the doors'
/// states for the rules that read them.
class IndexedLayout {
public:
    explicit IndexedLayout(protocol::MapLayout layout);

    [[nodiscard]] const protocol::MapLayout& layout() const { return layout_; }

    /// Opens or shuts the door at this index of the layout's list. An index beyond the list changes nothing.
    void set_door_open(std::size_t door, bool open) {
        if (door < layout_.doors.size()) layout_.doors[door].open.set(open);
    }

    /// The layout's upper storeys, in the order of its floors.
    [[nodiscard]] const std::vector<floors::Storey>& storeys() const { return storeys_; }

    /// Whether a body at `point` lies wholly on the ground plan or in the room of an upper storey.
    [[nodiscard]] bool has_floor_for(Pos point) const;

    /// Whether `test` holds for any `Obstacle` that touches the area.
    template <class Test>
    [[nodiscard]] bool any_obstacle(const Rect& area, Test test) const {
        return obstacles_.any_touching(area, [&](std::size_t position) { return test(layout_.obstacles[position]); });
    }

    /// Visits every `Obstacle` that touches the area, in any order and at least once.
    template <class Visit>
    void for_each_obstacle(const Rect& area, Visit visit) const {
        obstacles_.for_each_touching(area, [&](std::size_t position) { visit(layout_.obstacles[position]); });
    }

    /// Whether `test` holds for the `Rect` of any shut door that touches the area.
    template <class Test>
    [[nodiscard]] bool any_shut_door(const Rect& area, Test test) const {
        return doors_.any_touching(area, [&](std::size_t position) {
            const protocol::Door& door = layout_.doors[position];
            return !door.open.get() && test(door.rect);
        });
    }

private:
    protocol::MapLayout layout_;
    RectIndex obstacles_;
    RectIndex doors_;
    std::vector<floors::Storey> storeys_;
};

/// Whether a body can stand at the point: it has a floor, and no obstacle or shut door of any height is in its way.
[[nodiscard]] bool is_walkable(const IndexedLayout& map, Pos point);

/// The same with every door taken as open.
[[nodiscard]] bool is_walkable_through_doors(const IndexedLayout& map, Pos point);

/// Whether a body at the point reaches into a shut door.
[[nodiscard]] bool is_in_shut_door(const IndexedLayout& map, Pos point);

}  // namespace ithmoor::world
