#include "world/map/brindlecross/furniture.h"

namespace ithmoor::world::map::brindlecross {
namespace {

using enum PropKind;

// Each row: kind, x, y, quarter turns.
// clang-format off
constexpr Furnishing HOME[] = {
    {Bed,    left(55),   back(110), 0},
    {Hearth, right(110), back(45),  0},
    {Chest,  right(45),  0,         1},
    {Table,  left(60),   -110,      1},
};

constexpr Furnishing BANK[] = {
    {Chest,   -800,      back(30),  0},
    {Chest,   -600,      back(30),  0},
    {Chest,   -400,      back(30),  0},
    {Chest,   -200,      back(30),  0},
    {Chest,   0,         back(30),  0},
    {Chest,   200,       back(30),  0},
    {Chest,   400,       back(30),  0},
    {Chest,   600,       back(30),  0},
    {Chest,   800,       back(30),  0},
    {Counter, -330,      back(220), 0},
    {Counter, 330,       back(220), 0},
    {Torch,   left(30),  front(40), 0},
    {Torch,   right(30), front(40), 0},
};

constexpr Furnishing BARN[] = {
    {Barrel, left(45),  back(45), 0},
    {Barrel, left(130), back(45), 0},
    {Barrel, right(45), back(45), 0},
    {Trough, 0,         back(45), 0},
};

constexpr Furnishing SHRINE[] = {
    {Bed,     left(110),  -200,      1},
    {Bed,     left(110),  -50,       1},
    {Bed,     left(110),  100,       1},
    {Bed,     right(110), -200,      3},
    {Bed,     right(110), -50,       3},
    {Bed,     right(110), 100,       3},
    {Trough,  0,          back(40),  0},
    {Lantern, -400,       back(50),  0},
    {Lantern, 400,        back(50),  0},
    {Shelf,   right(25),  back(250), 3},
};

constexpr Furnishing TAVERN[] = {
    {Counter, left(40),   -110,     1},
    {Counter, left(40),   110,      1},
    {Barrel,  left(40),   330,      0},
    {Barrel,  left(40),   410,      0},
    {Hearth,  right(250), back(45), 0},
    {Table,   -550,       -250,     0},
    {Table,   -550,       150,      0},
    {Table,   -550,       500,      0},
    {Table,   500,        -250,     0},
    {Table,   500,        150,      0},
    {Table,   500,        500,      0},
    {Table,   850,        -250,     0},
    {Table,   850,        150,      0},
    {Table,   850,        500,      0},
};

constexpr Furnishing TAILOR[] = {
    {Loom,    -560,      back(55), 0},
    {Loom,    560,       back(55), 0},
    {Shelf,   left(25),  -100,     1},
    {Shelf,   right(25), -100,     3},
    {Counter, 350,       -200,     0},
};

constexpr Furnishing SMITHY[] = {
    {Forge,   right(150), back(90),   0},
    {Anvil,   right(150), back(290),  0},
    {Barrel,  right(420), back(50),   0},
    {Barrel,  right(500), back(50),   0},
    {Counter, left(140),  front(120), 0},
    {Shelf,   left(25),   100,        1},
    {Shelf,   left(25),   350,        1},
};

constexpr Furnishing STABLE[] = {
    {StableStall, -900,      back(155), 0},
    {StableStall, -660,      back(155), 0},
    {StableStall, -420,      back(155), 0},
    {StableStall, 420,       back(155), 0},
    {StableStall, 660,       back(155), 0},
    {StableStall, 900,       back(155), 0},
    {Barrel,      left(45),  front(45), 0},
    {Barrel,      right(45), front(45), 0},
};

constexpr Furnishing GRANARY[] = {
    {Barrel,  -1400,     back(40),   0},
    {Barrel,  1400,      back(40),   0},
    {Barrel,  -1240,     back(40),   0},
    {Barrel,  1240,      back(40),   0},
    {Barrel,  -1080,     back(40),   0},
    {Barrel,  1080,      back(40),   0},
    {Barrel,  -920,      back(40),   0},
    {Barrel,  920,       back(40),   0},
    {Barrel,  -760,      back(40),   0},
    {Barrel,  760,       back(40),   0},
    {Shelf,   left(25),  100,        1},
    {Shelf,   right(25), 100,        3},
    {Counter, left(140), front(120), 0},
};

constexpr Furnishing GREYWELL[] = {
    {Well, 0, back(120), 0},
};

constexpr Furnishing MAGE_SHOP[] = {
    {Shelf,   -600,      back(28), 0},
    {Shelf,   -200,      back(28), 0},
    {Shelf,   200,       back(28), 0},
    {Shelf,   600,       back(28), 0},
    {Counter, 400,       -150,     0},
    {Table,   -450,      150,      0},
    {Chest,   right(45), 350,      1},
};

constexpr Furnishing ARCHITECT[] = {
    {Shelf,   -500, back(28), 0},
    {Shelf,      0, back(28), 0},
    {Shelf,    500, back(28), 0},
    {Table,   -550, 100,      0},
    {Table,    550, 100,      0},
    {Counter,  450, -250,     0},
};

constexpr Furnishing CARPENTER[] = {
    {SawBench, right(160), back(55),   0},
    {SawBench, right(480), back(55),   0},
    {Shelf,    left(25),   50,         1},
    {Shelf,    left(25),   300,        1},
    {Counter,  left(140),  front(120), 0},
    {Barrel,   left(60),   back(60),   0},
    {Barrel,   left(140),  back(60),   0},
};

constexpr Furnishing WATERMILL[] = {
    {Barrel,  left(45),  back(45), 0},
    {Barrel,  right(45), back(45), 0},
    {Counter, 0,         back(70), 0},
};

constexpr Furnishing PROVISIONER[] = {
    {Shelf,   -600,      back(28), 0},
    {Shelf,   -200,      back(28), 0},
    {Shelf,   200,       back(28), 0},
    {Shelf,   600,       back(28), 0},
    {Shelf,   left(25),  -150,     1},
    {Shelf,   left(25),  150,      1},
    {Counter, 400,       150,      0},
    {Barrel,  right(45), -300,     0},
    {Barrel,  right(45), -220,     0},
    {Barrel,  right(45), -140,     0},
};

constexpr Furnishing WATCH_HOUSE[] = {
    {Bed,     -600,      back(110), 0},
    {Bed,     -400,      back(110), 0},
    {Bed,     400,       back(110), 0},
    {Bed,     600,       back(110), 0},
    {Counter, 450,       -300,      0},
    {Table,   -600,      -100,      0},
    {Table,   -600,      250,       0},
    {Chest,   right(45), 0,         1},
    {Chest,   right(45), 120,       1},
};

constexpr Furnishing SAWYERS_SHED[] = {
    {SawBench, 0, back(55), 0},
};

constexpr Interior INTERIORS[] = {
    {"home",         HOME},
    {"farm",         HOME},
    {"wardens_hut",  HOME},
    {"bank",         BANK},
    {"barn",         BARN},
    {"shrine",       SHRINE},
    {"tavern",       TAVERN},
    {"tailor",       TAILOR},
    {"smithy",       SMITHY},
    {"stable",       STABLE},
    {"granary",      GRANARY},
    {"greywell",     GREYWELL},
    {"mage_shop",    MAGE_SHOP},
    {"architect",    ARCHITECT},
    {"carpenter",    CARPENTER},
    {"watermill",    WATERMILL},
    {"provisioner",  PROVISIONER},
    {"watch_house",  WATCH_HOUSE},
    {"sawyers_shed", SAWYERS_SHED},
};
// clang-format on

}  // namespace

Furniture furniture(std::string_view name, Room room) { return furnish(INTERIORS, name, room); }

}  // namespace ithmoor::world::map::brindlecross
