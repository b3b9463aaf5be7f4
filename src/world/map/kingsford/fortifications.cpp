/*
 * Builds the town wall, the keep wall and the towers from three tables of rectangles in
 * centimetres, with y growing to the south. The walls are 2 m thick, and their gaps have to match
 * the streets and the river in ground.cpp: the north gate, x -4000 to -3000, is exactly as wide as
 * the street through it. add_towers follows the walls and sets towers on their corners and beside
 * their openings.
 */
#include "world/map/kingsford/steps.h"

namespace ithmoor::world::map::kingsford {
namespace {

using enum Side;

// door is the side of the rectangle that the entrance is on.
struct Tower {
    std::string_view name;
    Rect rect;
    Side door;
    double height;
};

// clang-format off
/// The gaps are the river's two passages and the four gates.
constexpr Rect TOWN_WALL[] = {
    {-28100, -22100, -11000, -21900},
    { -8000, -22100,  -4000, -21900},
    { -3000, -22100,  17100, -21900},
    {-28100,  12900, -11000,  13100},
    { -8000,  12900,   -500,  13100},
    {   500,  12900,  17100,  13100},
    {-28100, -21900, -27900,   -500},
    {-28100,    500, -27900,  12900},
    { 16900, -21900,  17100,   -500},
    { 16900,    500,  17100,  12900},
};

/// The keep's other two sides are the town wall. The gap is its gate.
constexpr Rect KEEP_WALL[] = {
    { 4900, -21900,  5100, -11100},
    { 4900, -11100, 10500, -10900},
    {11500, -11100, 17100, -10900},
};

// Gate towers come in pairs whose doors face each other across the opening: gate_north_west ends
// at x -4000 with its door to the east, gate_north_east starts at -3000 with its door to the west.
// They reach inward from the middle of the wall, while corner towers are centred on it.
// tower_crown stands free inside the keep.
constexpr Tower TOWERS[] = {
    // name                   west    north   east    south    door   height
    {"tower_nw",             {-28500, -22500, -27500, -21500}, South, 11},
    {"tower_ne",             { 16500, -22500,  17500, -21500}, South, 16},
    {"tower_sw",             {-28500,  12500, -27500,  13500}, North, 11},
    {"tower_se",             { 16500,  12500,  17500,  13500}, North, 11},
    {"gate_north_west",      { -5000, -22000,  -4000, -21000}, East,  12},
    {"gate_north_east",      { -3000, -22000,  -2000, -21000}, West,  12},
    {"gate_east_north",      { 16000,  -1500,  17000,   -500}, South, 12},
    {"gate_east_south",      { 16000,    500,  17000,   1500}, North, 12},
    {"gate_harbor_west",     { -1500,  12000,   -500,  13000}, East,  12},
    {"gate_harbor_east",     {   500,  12000,   1500,  13000}, West,  12},
    {"gate_field_north",     {-28000,  -1500, -27000,   -500}, South, 12},
    {"gate_field_south",     {-28000,    500, -27000,   1500}, North, 12},
    {"watergate_north_west", {-12000, -22000, -11000, -21000}, East,  11},
    {"watergate_north_east", { -8000, -22000,  -7000, -21000}, West,  11},
    {"watergate_south_west", {-12000,  12000, -11000,  13000}, East,  11},
    {"watergate_south_east", { -8000,  12000,  -7000,  13000}, West,  11},
    {"tower_keep_nw",        {  4500, -22500,   5500, -21500}, East,  14},
    {"tower_keep_sw",        {  4500, -11500,   5500, -10500}, East,  14},
    {"tower_keep_se",        { 16500, -11500,  17500, -10500}, East,  14},
    {"gate_keep_west",       {  9500, -12000,  10500, -11000}, East,  14},
    {"gate_keep_east",       { 11500, -12000,  12500, -11000}, West,  14},
    {"tower_crown",          { 14300, -20200,  15700, -18800}, South, 24},
};
// clang-format on

}  // namespace

void add_town_wall(Builder& builder) {
    for (const Rect& stretch : TOWN_WALL) builder.wall("town_wall", stretch);
}

void add_keep_wall(Builder& builder) {
    for (const Rect& stretch : KEEP_WALL) builder.wall("keep_wall", stretch);
}

// Each tower overlaps the ends of the wall stretches it guards, except tower_crown, so moving a
// stretch means moving its towers too.
void add_towers(Builder& builder) {
    for (const Tower& tower : TOWERS) builder.tower(tower.name, tower.rect, tower.door, tower.height);
}

}  // namespace ithmoor::world::map::kingsford
