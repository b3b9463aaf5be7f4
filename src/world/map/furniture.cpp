#include "world/map/furniture.h"

#include <algorithm>

namespace ithmoor::world::map {
namespace {

std::string_view without_trailing(std::string_view text, std::string_view characters) {
    const std::size_t last = text.find_last_not_of(characters);
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

}  // namespace

Pos Frame::point(Pos local) const {
    for (Turns turn = 0; turn < turns_of(door); ++turn) local = {-local.y, local.x};
    return {centre.x + local.x, centre.y + local.y};
}

Rect Frame::rect(const Rect& local) const {
    return spanning(point({local.min_x, local.min_y}), point({local.max_x, local.max_y}));
}

Room Room::filling(const Rect& inside, Side door) {
    const Cm half_x = inside.width() / 2;
    const Cm half_y = inside.depth() / 2;
    return is_north_or_south(door) ? Room{half_x, half_y} : Room{half_y, half_x};
}

std::string_view base_name(std::string_view name) {
    return without_trailing(without_trailing(name, "0123456789"), "_");
}

Furniture furnish(std::span<const Interior> interiors, std::string_view name, Room room) {
    const auto interior = std::ranges::find(interiors, base_name(name), &Interior::base_name);
    if (interior == interiors.end()) return {};
    Furniture furniture;
    for (const Furnishing& furnishing : interior->furnishings) furniture.push_back(furnishing.in(room));
    return furniture;
}

}  // namespace ithmoor::world::map
