#include "world/map/upstairs_furniture.h"

#include <stdexcept>

namespace ithmoor::world::map::upstairs {
namespace {

using enum PropKind;

// Each row: kind, x, y, quarter turns.
// clang-format off
constexpr Furnishing HOME[] = {
    {Bed,    left(55),  back(110),  0},
    {Bed,    right(55), back(110),  0},
    {Chest,  left(45),  back(260),  1},
    {Chest,  right(45), back(260),  3},
    {Table,  left(70),  front(320), 1},
    {Barrel, right(45), front(90),  0},
};

constexpr Furnishing TAVERN[] = {
    {Bed,   left(55),  front(420),  0},
    {Chest, left(45),  front(620),  1},
    {Bed,   right(55), front(420),  0},
    {Chest, right(45), front(620),  3},
    {Bed,   left(55),  front(780),  0},
    {Chest, left(45),  front(980),  1},
    {Bed,   right(55), front(780),  0},
    {Chest, right(45), front(980),  3},
    {Bed,   left(55),  front(1140), 0},
    {Chest, left(45),  front(1340), 1},
    {Bed,   right(55), front(1140), 0},
    {Chest, right(45), front(1340), 3},
};

constexpr Furnishing TAILOR[] = {
    {Bed,    left(55),  back(110),  0},
    {Chest,  right(45), back(70),   3},
    {Table,  right(70), front(300), 3},
    {Table,  left(70),  front(300), 1},
    {Barrel, right(45), back(160),  0},
};

constexpr Furnishing SMITHY[] = {
    {Bed,    left(55),  back(110),  0},
    {Bed,    left(175), back(110),  0},
    {Chest,  right(45), back(70),   3},
    {Table,  right(70), front(400), 3},
    {Barrel, right(45), back(160),  0},
    {Barrel, right(45), back(240),  0},
};

constexpr Furnishing MAGE_SHOP[] = {
    {Bed,   left(55),  back(110),  0},
    {Table, left(70),  front(400), 1},
    {Table, right(70), front(400), 3},
    {Chest, right(45), back(70),   3},
    {Chest, right(45), back(180),  3},
};

constexpr Furnishing ARCHITECT[] = {
    {Table, left(70),  front(300), 1},
    {Table, right(70), front(300), 3},
    {Table, left(70),  100,        1},
    {Table, right(70), 100,        3},
    {Bed,   right(55), back(110),  0},
    {Chest, left(45),  back(70),   1},
};

constexpr Furnishing CARPENTER[] = {
    {Bed,    right(55), back(110),  0},
    {Chest,  left(45),  back(70),   1},
    {Chest,  left(45),  back(180),  1},
    {Barrel, left(45),  front(330), 0},
    {Barrel, left(45),  front(410), 0},
    {Table,  right(70), front(300), 3},
};

constexpr Furnishing PROVISIONER[] = {
    {Barrel, left(45),   back(45),   0},
    {Barrel, left(130),  back(45),   0},
    {Barrel, right(45),  back(45),   0},
    {Barrel, right(130), back(45),   0},
    {Chest,  left(45),   front(330), 1},
    {Chest,  right(45),  front(330), 3},
    {Table,  right(70),  0,          3},
    {Bed,    left(55),   back(330),  0},
};
// clang-format on

constexpr Interior INTERIORS[] = {
    {"home", HOME},           {"tavern", TAVERN},       {"tailor", TAILOR},       {"smithy", SMITHY},
    {"mage_shop", MAGE_SHOP}, {"architect", ARCHITECT}, {"carpenter", CARPENTER}, {"provisioner", PROVISIONER},
};

}  // namespace

Furniture furniture(std::string_view name, Room room) { return furnish(INTERIORS, name, room); }

Footprint footprint_of(PropKind kind) {
    switch (kind) {
        case Bed: return {100, 210};
        case Chest: return {80, 50};
        case Table: return {120, 80};
        case Barrel: return {70, 70};
        default: throw std::logic_error("this kind of furniture has no upstairs footprint");
    }
}

}  // namespace ithmoor::world::map::upstairs
