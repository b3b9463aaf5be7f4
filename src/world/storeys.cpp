/*
 * Turns the floors of a layout into storeys and finds the storey that holds a point. Each floor
 * names a building and an offset, and its storey is the building's rectangle moved by that offset.
 * The landmarks are sorted by name once, and then each floor is matched by a binary search.
 */
#include "world/storeys.h"

#include <algorithm>

namespace ithmoor::world::floors {

using protocol::Landmark;

Rect shifted(const Rect& rect, std::int32_t dx, std::int32_t dy) {
    return {wrapping_add(rect.min_x, dx), wrapping_add(rect.min_y, dy), wrapping_add(rect.max_x, dx),
            wrapping_add(rect.max_y, dy)};
}

Landmarks::Landmarks(const protocol::MapLayout& layout) {
    by_name_.reserve(layout.landmarks.size());
    for (const Landmark& landmark : layout.landmarks) by_name_.push_back(&landmark);
    // A stable sort keeps landmarks of the same name in layout order, which is what lets find
    // return the first of them.
    std::stable_sort(by_name_.begin(), by_name_.end(),
                     [](const Landmark* a, const Landmark* b) { return a->name < b->name; });
}

const Landmark* Landmarks::find(std::string_view name) const {
    const auto first = std::partition_point(by_name_.begin(), by_name_.end(),
                                            [name](const Landmark* landmark) { return landmark->name < name; });
    // The search may stop at the end or at a greater name, so both must be ruled out.
    return first != by_name_.end() && (*first)->name == name ? *first : nullptr;
}

Rect area_of(const Landmark& building, const protocol::Floor& floor) {
    return shifted(building.rect, floor.dx, floor.dy);
}

Rect room_of(const Storey& storey) {
    const Rect& area = storey.area;
    // A storey less than 120 cm across gives an inverted rectangle, with its minimum above its
    // maximum.
    return {wrapping_add(area.min_x, ROOM_INSET_CM), wrapping_add(area.min_y, ROOM_INSET_CM),
            wrapping_sub(area.max_x, ROOM_INSET_CM), wrapping_sub(area.max_y, ROOM_INSET_CM)};
}

std::optional<Storey> storey_of(const Landmarks& landmarks, const protocol::Floor& floor) {
    const Landmark* building = landmarks.find(floor.building);
    if (building == nullptr) return std::nullopt;
    return Storey{.area = area_of(*building, floor), .level = floor.level, .offset = {floor.dx, floor.dy}};
}

// The temporary index lasts until the call returns, which is enough because a Storey holds no
// pointer into it.
std::vector<Storey> storeys_of(const protocol::MapLayout& layout) { return storeys_of(Landmarks(layout), layout); }

std::vector<Storey> storeys_of(const Landmarks& landmarks, const protocol::MapLayout& layout) {
    std::vector<Storey> storeys;
    for (const protocol::Floor& floor : layout.floors) {
        // A floor without a building is dropped, so an index into the result need not match one
        // into the layout's floors.
        if (const std::optional<Storey> storey = storey_of(landmarks, floor)) storeys.push_back(*storey);
    }
    return storeys;
}

const Storey* upper_storey_at(const Rect& bounds, std::span<const Storey> storeys, Pos point) {
    if (bounds.contains(point)) return nullptr;
    for (const Storey& storey : storeys) {
        if (storey.area.contains(point)) return &storey;
    }
    return nullptr;
}

}  // namespace ithmoor::world::floors
