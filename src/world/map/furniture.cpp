/*
 * Plans the inside of a room without regard to its place on the map. A plan is found by the
 * building's base name and draws into a Sketch, whose offsets settle into coordinates for that
 * room's size; Frame later turns and shifts the items onto the map.
 */
#include "world/map/furniture.h"

#include <algorithm>

namespace ithmoor::world::map {
namespace {

/// One of `count` positions spread evenly from minus to plus `reach`.
Cm spread(int index, int count, Cm reach) { return count == 1 ? 0 : 2 * index * reach / (count - 1) - reach; }

std::string_view without_trailing(std::string_view text, std::string_view characters) {
    const std::size_t last = text.find_last_not_of(characters);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

}  // namespace

// Each turn maps x, y to -y, x about the middle of the room, before the shift to the centre. One
// turn takes 0, -200 to 200, 0.
Pos Frame::point(Pos local) const {
    for (Turns turn = 0; turn < turns_of(door); ++turn) local = {-local.y, local.x};
    return {centre.x + local.x, centre.y + local.y};
}

// Turning can swap which corner is lower, so the rectangle is spanned afresh from both points.
Rect Frame::rect(const Rect& local) const {
    return spanning(point({local.min_x, local.min_y}), point({local.max_x, local.max_y}));
}

// A door to the east or west makes the map's y run along the door wall, so the halves trade
// places.
Room Room::filling(const Rect& inside, Side door) {
    const Cm half_x = inside.width() / 2;
    const Cm half_y = inside.depth() / 2;
    return is_north_or_south(door) ? Room{half_x, half_y} : Room{half_y, half_x};
}

// Digits go first, then underscores; the other order would leave "home_". A name of digits alone
// gives an empty text.
std::string_view base_name(std::string_view name) {
    return without_trailing(without_trailing(name, "0123456789"), "_");
}

void Sketch::add(PropKind kind, Offset x, Offset y, Turns turns) {
    items_.push_back({kind, x.within(room_.half_width), y.within(room_.half_depth), turns});
}

void Sketch::row(int count, PropKind kind, Cm reach, Offset y) {
    for (int index = 0; index < count; ++index) add(kind, spread(index, count, reach), y);
}

// A half width of 470 gives 740 / 260 = 2 shelves, at -130 and 130. The count never falls below
// one, so most must be at least 1 for the clamp to be valid.
void Sketch::back_shelves(int most, Offset line) {
    constexpr Cm PITCH = 260;
    constexpr Cm FREE_CORNER = 100;
    constexpr Cm STAND_OFF = 28;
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

const Plan* find_plan(std::span<const Plan> plans, std::string_view name) {
    const auto found = std::ranges::find(plans, base_name(name), &Plan::base_name);
    return found == plans.end() ? nullptr : &*found;
}

Furniture drawn(Draw draw, Room room) {
    Sketch sketch{room};
    draw(sketch);
    return std::move(sketch).finish();
}

Furniture furnish(std::span<const Plan> plans, std::string_view name, Room room) {
    const Plan* plan = find_plan(plans, name);
    return plan != nullptr ? drawn(plan->draw, room) : Furniture{};
}

void home(Sketch& room) {
    room.add(PropKind::Bed, left(55), back(110));
    room.add(PropKind::Hearth, right(110), back(45));
    room.add(PropKind::Chest, right(45), 0, 1);
    room.add(PropKind::Table, left(60), -110, 1);
}

}  // namespace ithmoor::world::map
