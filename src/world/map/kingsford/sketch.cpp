/*
 * Gathers the furniture of one room. Each pattern computes offsets and sends them through add,
 * which resolves them against the room and appends the result, so the items keep the order of the
 * calls.
 */
#include "world/map/kingsford/sketch.h"

#include <algorithm>

namespace ithmoor::world::map::kingsford::buildings {
namespace {

/// One of `count` positions spread evenly from minus to plus `reach`.
Cm spread(int index, int count, Cm reach) { return count == 1 ? 0 : 2 * index * reach / (count - 1) - reach; }

}  // namespace

void Sketch::add(PropKind kind, Offset x, Offset y, Turns turns) {
    items_.push_back(Furnishing{kind, x, y, turns}.in(room_));
}

void Sketch::row(int count, PropKind kind, Cm reach, Offset y) {
    // Three items with a reach of 260 land on -260, 0 and 260; a single item stands in the middle.
    for (int index = 0; index < count; ++index) add(kind, spread(index, count, reach), y);
}

void Sketch::back_shelves(int most, Offset line) {
    constexpr Cm PITCH = 260;
    constexpr Cm FREE_CORNER = 100;
    constexpr Cm STAND_OFF = 28;
    // A half width of 500 gives 2 * 400 / 260 = 3 shelves, if `most` allows it. `most` must be at
    // least 1, or the clamp has no valid range.
    const int count = std::clamp(2 * (room_.half_width - FREE_CORNER) / PITCH, 1, most);
    row(count, PropKind::Shelf, PITCH * (count - 1) / 2, line - STAND_OFF);
}

void Sketch::side_shelves(Offset y) {
    add(PropKind::Shelf, left(25), y, 1);
    add(PropKind::Shelf, right(25), y, 3);
}

void Sketch::tables(Series columns, Series rows) {
    for (int across = 0; across < columns.count; ++across) {
        for (int down = 0; down < rows.count; ++down) {
            add(PropKind::Table, columns.first + across * columns.step, rows.first + down * rows.step);
        }
    }
}

}  // namespace ithmoor::world::map::kingsford::buildings
