/*
 * Puts up the town wall, towers, buildings and empty lots from constant tables, one step for each
 * table, with the windmill as a single call of its own. Wall stretches are rectangles in
 * centimetres, while towers, buildings and lots are given by a centre in metres and a size, from
 * which the rectangle is worked out. North is toward negative y. The upper floors refer back to
 * the buildings by name.
 */
#include "world/map/brindlecross/steps.h"
#include "world/map/upstairs.h"

namespace ithmoor::world::map::brindlecross {
namespace {

using enum Side;

// Size and door are absent because add_towers gives every tower the same square and derives the
// side from the centre.
struct Tower {
    std::string_view name;
    MetrePoint centre;
    double height;
};

/// A plot that waits for its building.
struct Lot {
    std::string_view name;
    MetrePoint centre;
    double width;
    double depth;
    Side door;
};

// clang-format off
/// The gaps are the four gates.
constexpr Rect TOWN_WALL[] = {
    {-11100, -8600,   -400, -8400},
    {   400, -8600,  11100, -8400},
    {-11100,  8400,   -400,  8600},
    {   400,  8400,  11100,  8600},
    {-11100, -8400, -10900,  -400},
    {-11100,   400, -10900,  8400},
    { 10900, -8400,  11100,  -400},
    { 10900,   400,  11100,  8400},
};

// The gate towers stand flush with the gaps in the wall: gate_north_west, 8 m wide round x -8,
// ends at -4 m, just where the northern gap begins at -400 cm.
constexpr Tower TOWERS[] = {
    // name              x     y     height
    {"tower_nw",        {-110, -85},  9},
    {"tower_ne",        { 110, -85},  9},
    {"tower_sw",        {-110,  85},  9},
    {"tower_se",        { 110,  85},  9},
    {"gate_north_west", {  -8, -81}, 10},
    {"gate_north_east", {   8, -81}, 10},
    {"gate_south_west", {  -8,  81}, 10},
    {"gate_south_east", {   8,  81}, 10},
    {"gate_west_north", {-106,  -8}, 10},
    {"gate_west_south", {-106,   8}, 10},
    {"gate_east_north", { 106,  -8}, 10},
    {"gate_east_south", { 106,   8}, 10},
};

/// In the order that numbers the town's doors.
constexpr Building BUILDINGS[] = {
    // name           x     y     width depth height door
    {"bank",           -19,  -28, 22,   14,   7.0,   South},
    {"shrine",          19,  -30, 22,   18,   9.0,   South},
    {"tavern",         -47,  -22, 28,   22,   8.5,   South},
    {"provisioner",    -74,  -20, 20,   18,   5.5,   South},
    {"tailor",         -97,  -22, 14,   14,   5.5,   South},
    {"watch_house",    -22,  -66, 24,   16,   6.5,   East},
    {"mage_shop",       44,  -20, 20,   18,   7.0,   South},
    {"architect",       70,  -19, 20,   16,   6.0,   South},
    {"smithy",         -46,   22, 28,   22,   6.5,   North},
    {"carpenter",      -78,   21, 22,   20,   6.0,   North},
    {"stable",         -49,  -55, 24,   14,   5.0,   South},
    {"granary",         50,  -55, 30,   18,   7.0,   South},
    {"home_1",          97,  -70, 10,   10,   4.5,   South},
    {"home_2",         -78,  -64, 14,   12,   5.0,   South},
    {"home_3",         -96,  -46, 14,   12,   5.0,   South},
    {"home_4",          85,  -52, 15,   12,   5.5,   South},
    {"home_5",          93,   19, 12,   12,   5.0,   West},
    {"home_6",         -96,   56, 16,   12,   5.5,   North},
    {"home_7",         -62,   60, 14,   12,   5.0,   North},
    {"home_8",         -26,   56, 14,   12,   5.0,   North},
    {"home_9",          19,   60, 14,   12,   5.0,   North},
    {"home_10",         55,   60, 14,   12,   5.0,   North},
    {"home_11",         89,   56, 16,   12,   6.0,   North},
    {"coldspar_adit",   80, -560,  8,    6,   3.0,   South},
    {"greywell",       238, -700, 10,   10,   3.5,   South},
    {"wardens_hut",    642,  -58,  6,    6,   3.5,   West},
    {"sawyers_shed",  -430,   51,  8,    6,   3.5,   North},
    {"farm_1",         -28,  162, 12,   10,   4.5,   East},
    {"barn_1",         -32,  190, 16,   12,   5.0,   East},
    {"farm_2",          30,  176, 14,   10,   4.5,   West},
    {"barn_2",          34,  206, 16,   12,   5.0,   West},
    {"farm_3",         -30,  232, 12,   10,   4.5,   East},
    {"farm_4",         112,  196, 13,   10,   4.5,   West},
    {"barn_3",         118,  224, 16,   12,   5.0,   West},
    {"watermill",      244,  -22, 12,   10,   5.5,   South},
};

// Each door faces the street along y 0, so a lot with negative y opens to the South and one with
// positive y to the North.
constexpr Lot LOTS[] = {
    // name                x    y    width depth door
    {"lot_alchemist",    { 92, -20}, 16,   14,   South},
    {"lot_bowyer",       {-19,  32}, 18,   16,   North},
    {"lot_tinker",       { 44,  20}, 20,   18,   North},
    {"lot_cartographer", { 72,  20}, 18,   16,   North},
};
// clang-format on

constexpr std::string_view WITH_UPPER_FLOOR[] = {
    "tavern", "provisioner", "tailor", "mage_shop", "architect", "smithy", "carpenter", "home_4", "home_6", "home_11",
};

}  // namespace

// The stretches share one name. Those on the north and south run the full width and take in the
// corners, so the side stretches start and end at 8400, where the others leave off, and no corner
// is covered twice.
void add_town_wall(Builder& builder) {
    for (const Rect& stretch : TOWN_WALL) builder.wall("town_wall", stretch);
}

void add_towers(Builder& builder) {
    constexpr double SIZE = 8;
    for (const Tower& tower : TOWERS) {
        // Only the sign of y counts, for the towers at the west and east gates too:
        // gate_west_north at y -8 faces South and gate_west_south at y 8 faces North, so the pair
        // look at each other across the road.
        const Side inward = tower.centre.y < 0 ? South : North;
        builder.tower(tower.name, rect_around(tower.centre, SIZE, SIZE), inward, tower.height);
    }
}

void add_buildings(Builder& builder) {
    // Doors are numbered in table order, so a row inserted in the middle shifts the number of
    // every door after it.
    for (const Building& building : BUILDINGS) builder.building(building);
}

// This rectangle is given directly in centimetres: 8 m square, like the towers, round the point
// (-70, 205) in metres.
void add_windmill(Builder& builder) {
    // The height of 0 is part of the map that the server builds too.
    builder.tower("windmill", {-7400, 20100, -6600, 20900}, East, 0);
}

void add_lots(Builder& builder) {
    for (const Lot& lot : LOTS) {
        const Rect rect = rect_around(lot.centre, lot.width, lot.depth);
        builder.place(lot.name, rect, lot.door);
        // One pass for each of the two y edges, with two stones in each, marks the four corners.
        // For lot_alchemist they stand at x 8400 and 10000, y -2700 and -1300.
        for (const Cm y : {rect.min_y, rect.max_y}) {
            builder.props(PropKind::BoundaryStone, {{rect.min_x, y}, {rect.max_x, y}});
        }
    }
}

// The names are full ones, number included, and must be spelled as in BUILDINGS: home_4 has an
// upper floor, home_5 has none.
void add_upper_floors(Builder& builder) { upstairs::add(builder, WITH_UPPER_FLOOR); }

}  // namespace ithmoor::world::map::brindlecross
