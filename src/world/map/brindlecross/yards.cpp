/*
 * Holds the yard table of the map and turns it into one flat list of pieces. On first use
 * all_pieces walks the yards, lets fences and kit append to a single vector, then copies the two
 * tables of loose pieces in behind them. pieces keeps that vector in a static and lends a span of
 * it, and with_market sets the market's list in front without copying either. The order of the
 * rows decides the order of the result, and the spans own nothing, so they rely on the static
 * storage here.
 */
#include "world/map/brindlecross/yards.h"

#include <array>

#include "base/lasting.h"

namespace ithmoor::world::map::brindlecross::yards {
namespace {

using enum Side;
using market::Piece;

// A fence column is a mask with one bit for each side. The OPEN_ masks flip one bit of this full
// mask, and because all four bits are set here, the flip can only clear. With a fence_bit of
// 0b0010, 0b1111 ^ 0b0010 gives 0b1101: three sides fenced and one open.
constexpr std::uint8_t ALL_ROUND = 0b1111;
// The rows with this mask all start at y -83, the lowest y in the table, so the open side lies on
// that outer line. A yard moved inward from it needs ALL_ROUND to stay closed.
constexpr std::uint8_t OPEN_NORTH = ALL_ROUND ^ fence_bit(North);
// Used in two ways. Two orchards and the lane end at x 108, the table's highest x below the rows
// that start at y 154, while the green that ends at x 81 is open because the next green begins
// there.
constexpr std::uint8_t OPEN_EAST = ALL_ROUND ^ fence_bit(East);
// The rows with this mask all end at y 83. The garden from y 69 to 75 stops short of that line and
// is therefore fenced all round.
constexpr std::uint8_t OPEN_SOUTH = ALL_ROUND ^ fence_bit(South);
// The rows with this mask start at x -108. The garden that starts at x -107 does not reach that
// line, so it keeps its west fence.
constexpr std::uint8_t OPEN_WEST = ALL_ROUND ^ fence_bit(West);
// For the green from x 81 to 108. Its neighbour to the west is open to the east, so no fence
// stands between the two and they join into one. The gate has to be North as well: it is the only
// side with a fence, and a gate elsewhere would get no posts.
constexpr std::uint8_t NORTH_ONLY = fence_bit(North);

// clang-format off
constexpr Yard ROWS[] = {
    // kind         x0    y0   x1   y1   fence       gate
    {"cloister",     -34, -55,  -8, -38, ALL_ROUND,  South},
    {"cloister",       8, -62,  32, -42, ALL_ROUND,  South},
    {"beer_garden",  -65, -42, -35, -36, ALL_ROUND,  East},
    {"cart_yard",    -86, -52, -66, -32, ALL_ROUND,  East},
    {"herb_garden",   33, -40,  59, -32, ALL_ROUND,  West},
    {"stone_yard",    60, -41,  81, -30, ALL_ROUND,  West},
    {"paddock",      -67, -83, -37, -65, OPEN_NORTH, South},
    {"grain_yard",    35, -83,  65, -67, OPEN_NORTH, South},
    {"garden",       -88, -83, -68, -73, OPEN_NORTH, East},
    {"garden",      -108, -72, -88, -55, OPEN_WEST,  East},
    {"garden",        68, -81,  89, -61, ALL_ROUND,  West},
    {"garden",      -107,  65, -85,  79, ALL_ROUND,  East},
    {"garden",       -73,  69, -53,  83, OPEN_SOUTH, North},
    {"garden",       -36,  65, -16,  83, OPEN_SOUTH, North},
    {"garden",        10,  69,  30,  75, ALL_ROUND,  North},
    {"garden",        45,  69,  65,  83, OPEN_SOUTH, North},
    {"garden",        78,  65, 100,  83, OPEN_SOUTH, West},
    {"green",          8,  24,  33,  46, ALL_ROUND,  North},
    {"green",         55,  29,  81,  47, OPEN_EAST,  West},
    {"green",         81,  28, 108,  44, NORTH_ONLY, North},
    {"orchard",       14, -83,  32, -63, OPEN_NORTH, South},
    {"orchard",       34,  30,  54,  48, ALL_ROUND,  West},
    {"orchard",     -108,  14, -92,  36, OPEN_WEST,  East},
    {"orchard",      -52,  48, -37,  70, ALL_ROUND,  North},
    {"orchard",       29,  49,  45,  68, ALL_ROUND,  North},
    {"orchard",       83, -40, 108, -28, OPEN_EAST,  West},
    {"orchard",      -84,  46, -72,  68, ALL_ROUND,  East},
    {"orchard",       66,  48,  77,  70, ALL_ROUND,  West},
    {"orchard",       95, -59, 108, -41, OPEN_EAST,  West},
    {"garden",       -15,  51,  -6,  72, ALL_ROUND,  North},
    {"garden",        31,  69,  44,  83, OPEN_SOUTH, North},
    {"garden",       -52,  71, -37,  83, OPEN_SOUTH, North},
    {"lane",         100,  45, 108,  64, OPEN_EAST,  West},
    {"garden",      -104, -83, -89, -73, OPEN_NORTH, East},
    {"garden",       -84,  69, -74,  83, OPEN_SOUTH, East},
    {"garden",        66,  71,  77,  83, OPEN_SOUTH, North},
    {"garden",       -66,  36, -57,  48, ALL_ROUND,  East},
    {"garden",       -16,  41,  -8,  50, ALL_ROUND,  North},
    {"garden",       -52, 154, -38, 170, ALL_ROUND,  South},
    {"paddock",      -62, 180, -44, 198, ALL_ROUND,  South},
    {"garden",        41, 168,  55, 184, ALL_ROUND,  South},
    {"grain_yard",    46, 198,  66, 214, ALL_ROUND,  South},
    {"garden",       -52, 224, -40, 240, ALL_ROUND,  South},
    {"garden",       122, 188, 136, 204, ALL_ROUND,  South},
    {"paddock",      130, 216, 148, 232, ALL_ROUND,  South},
    {"orchard",       70, 168,  92, 192, ALL_ROUND,  West},
};

// Sizes belong to the kind, not to the row: each barrel_stack is 1.7 by 0.95, whatever its rot.
// The numbers are those of the unturned piece, so w and d must not be swapped when a row is given
// another rot. Two rows of the same kind differ only in position, rot and variant.
constexpr Piece TOWN_PIECES[] = {
    // name                  x        y       rot    w    d     variant
    {"barrel_stack",          -21.38, -81.47,  0,    1.7, 0.95, 0},
    {"painted_wooden_bench",   92.81, -80.12,  1.57, 1.7, 0.55, 0},
    {"painted_wooden_bench",   96.88, -81.39,  0,    1.7, 0.55, 0},
    {"barrel_stack",          -31.57, -78.14, -3.15, 1.7, 0.95, 0},
    {"barrel_stack",          -26.66, -78.38, -3.15, 1.7, 0.95, 0},
    {"handcart",                5.8,  -69.12,  1.57, 1.8, 4.3,  0},
    {"painted_wooden_bench",   -5.21, -56.4,   1.57, 1.7, 0.55, 1},
    {"water_trough",           70.56, -57.32,  0,    2.2, 0.8,  1},
    {"wood_stack",             69.72, -48,     1.57, 2.2, 1,    0},
    {"potted_tree",          -104.59, -35.28,  0,    1,   1,    1},
    {"potted_tree",           102.62, -21.43,  1.57, 1,   1,    0},
    {"planter_box",            29.29, -16.87,  0,    1.5, 0.7,  1},
    {"painted_wooden_bench",  -28.66, -12.26,  1.57, 1.7, 0.55, 1},
    {"wood_stack",            -23.4,  -13.2,  -1.57, 2.2, 1,    0},
    {"potted_tree",           -91.65, -10.18,  1.57, 1,   1,    0},
    {"crate_stack",            27.2,  -10.27,  0,    1.5, 0.95, 0},
    {"barrel_stack",           92.44,  -8.75,  0,    1.7, 0.95, 1},
    {"barrel_stack",          -95.92,  -7.29,  0,    1.7, 0.95, 0},
    {"painted_wooden_bench",  -90.69,  -4.37, -3.15, 1.7, 0.55, 0},
    {"barrel_stack",          -85.89,  -4.01, -3.15, 1.7, 0.95, 0},
    {"painted_wooden_bench",  -35.26,  -4.63,  0,    1.7, 0.55, 0},
    {"planter_box",           -26.15,  -7.74, -1.57, 1.5, 0.7,  0},
    {"wood_stack",             23.51,  -5.82,  1.57, 2.2, 1,    0},
    {"painted_wooden_bench",   28.78,  -4.36,  3.15, 1.7, 0.55, 1},
    {"wood_stack",             53.29,  -5.15, -3.15, 2.2, 1,    0},
    {"planter_box",            97.45,  -6.15, -1.57, 1.5, 0.7,  0},
    {"water_trough",          -26.77,  -3.98, -3.15, 2.2, 0.8,  0},
    {"barrel_stack",          -91.09,   5.89,  3.15, 1.7, 0.95, 0},
    {"painted_wooden_bench",  -66.82,   4.76,  0,    1.7, 0.55, 0},
    {"barrel_stack",          -62.39,   4.43, -1.57, 1.7, 0.95, 1},
    {"crate_stack",           -26.43,   4.24,  0,    1.5, 0.95, 1},
    {"painted_wooden_bench",   34.26,   5.19,  0,    1.7, 0.55, 1},
    {"barrel_stack",           44.54,   5.54,  0,    1.7, 0.95, 0},
    {"potted_tree",            51.73,   5.79,  0,    1,   1,    1},
    {"crate_stack",            56.41,   5.73,  1.57, 1.5, 0.95, 1},
    {"crate_stack",            62.68,   6.8,   1.57, 1.5, 0.95, 0},
    {"painted_wooden_bench",   69.43,   4.95,  0,    1.7, 0.55, 1},
    {"planter_box",            74,      4.1,   0,    1.5, 0.7,  0},
    {"potted_tree",            79.39,   7.79,  0,    1,   1,    0},
    {"potted_tree",            84.54,   4.29,  0,    1,   1,    1},
    {"crate_stack",            94.94,   4.89,  0,    1.5, 0.95, 1},
    {"potted_tree",           -27.95,  11.64,  1.57, 1,   1,    0},
    {"painted_wooden_bench",   23.99,  10.56,  1.57, 1.7, 0.55, 1},
    {"potted_tree",            27.35,   9.62,  1.57, 1,   1,    1},
    {"wood_stack",             73.82,   9.34,  3.15, 2.2, 1,    0},
    {"wood_stack",             89.77,   8.91,  3.15, 2.2, 1,    1},
    {"crate_stack",            26.47,  15.48,  0,    1.5, 0.95, 1},
    {"barrel_stack",           58.65,  12.08,  0,    1.7, 0.95, 1},
    {"barrel_stack",          103.35,  14.98,  0,    1.7, 0.95, 1},
    {"painted_wooden_bench",   30.73,  16.37,  1.57, 1.7, 0.55, 0},
    {"painted_wooden_bench",   60.18,  17.61, -1.57, 1.7, 0.55, 1},
    {"painted_wooden_bench",   56.55,  22.24,  1.57, 1.7, 0.55, 0},
    {"painted_wooden_bench",  106.87,  20.8,  -1.57, 1.7, 0.55, 1},
    {"painted_wooden_bench",   59.96,  24.22,  1.57, 1.7, 0.55, 1},
    {"crate_stack",          -105.95,  42.03,  1.57, 1.5, 0.95, 0},
    {"potted_tree",          -101.53,  40.71,  1.57, 1,   1,    0},
    {"handcart",              -94.87,  41.13, -3.15, 1.8, 4.3,  0},
    {"water_trough",          -32.73,  41,     1.57, 2.2, 0.8,  1},
    {"planter_box",           -22.85,  42.58, -3.15, 1.5, 0.7,  0},
    {"wood_stack",              4.6,   63.89,  1.57, 2.2, 1,    1},
    {"crate_stack",           103.37,  68.13,  1.57, 1.5, 0.95, 1},
    {"barrel_stack",          106.35,  73.82, -1.57, 1.7, 0.95, 1},
    {"barrel_stack",           17.29,  79.24,  0,    1.7, 0.95, 1},
    {"planter_box",            26.1,   77.95,  0,    1.5, 0.7,  0},
    {"planter_box",            21.36,  81.48,  1.57, 1.5, 0.7,  0},
};

// The rows come in blocks that repeat one arrangement, turned by half for the other sign of rot.
// From the haystack at -26.5, 152.5 the next one lies 4 lower in x and 0.4 lower in y, and the
// wood_stack 2.5 lower and 18 higher. From the haystack at 28.5, 185.5 the same steps have the
// opposite signs. To move a farm, shift its whole block by one amount. The last three rows, near x
// 240, stand apart from these blocks.
constexpr Piece FARM_PIECES[] = {
    // name          x       y      rot    w    d    variant
    {"haystack",     -26.5,  152.5,  1.57, 2.4, 2.4, 0},
    {"wood_stack",   -29,    170.5,  1.57, 2.2, 1,   0},
    {"haystack",     -30.5,  152.1,  1.57, 2.4, 2.4, 1},
    {"beehives",     -25,    171.8,  1.57, 1.8, 0.7, 0},
    {"stone_well",   -13.7,  158.5,  1.57, 1.6, 1.6, 0},
    {"farm_wagon",   -23.5,  173.8,  1.57, 2.1, 3.3, 0},
    {"farm_wagon",   -19.2,  195.5,  1.57, 2.1, 3.3, 0},
    {"water_trough", -19.2,  185.6,  1.57, 2.2, 0.8, 0},
    {"haystack",     -32,    179.7,  1.57, 2.4, 2.4, 0},
    {"hay_rick",     -33,    200.8,  1.57, 3.6, 1.9, 0},
    {"sheaf_stack",  -21,    198.3,  1.57, 1.3, 1.3, 0},
    {"hitch_rail",   -19.9,  182.6,  1.57, 2.4, 0.2, 0},
    {"haystack",      28.5,  185.5, -1.57, 2.4, 2.4, 0},
    {"wood_stack",    31,    167.5, -1.57, 2.2, 1,   0},
    {"haystack",      32.5,  185.9, -1.57, 2.4, 2.4, 1},
    {"beehives",      27,    166.2, -1.57, 1.8, 0.7, 0},
    {"stone_well",    14.7,  179.5, -1.57, 1.6, 1.6, 0},
    {"farm_wagon",    25.5,  164.2, -1.57, 2.1, 3.3, 0},
    {"farm_wagon",    21.2,  200.5, -1.57, 2.1, 3.3, 0},
    {"water_trough",  21.2,  210.4, -1.57, 2.2, 0.8, 0},
    {"haystack",      34,    216.3, -1.57, 2.4, 2.4, 0},
    {"hay_rick",      35,    195.2, -1.57, 3.6, 1.9, 0},
    {"sheaf_stack",   23,    197.7, -1.57, 1.3, 1.3, 0},
    {"hitch_rail",    21.9,  213.4, -1.57, 2.4, 0.2, 0},
    {"haystack",     -28.5,  222.5,  1.57, 2.4, 2.4, 0},
    {"wood_stack",   -31,    240.5,  1.57, 2.2, 1,   0},
    {"haystack",     -32.5,  222.1,  1.57, 2.4, 2.4, 1},
    {"beehives",     -27,    241.8,  1.57, 1.8, 0.7, 0},
    {"stone_well",   -15.7,  228.5,  1.57, 1.6, 1.6, 0},
    {"farm_wagon",   -25.5,  243.8,  1.57, 2.1, 3.3, 0},
    {"haystack",     110.5,  205.5, -1.57, 2.4, 2.4, 0},
    {"wood_stack",   113,    187.5, -1.57, 2.2, 1,   0},
    {"haystack",     114.5,  205.9, -1.57, 2.4, 2.4, 1},
    {"beehives",     109,    186.2, -1.57, 1.8, 0.7, 0},
    {"stone_well",    97.2,  199.5, -1.57, 1.6, 1.6, 0},
    {"farm_wagon",   107.5,  184.2, -1.57, 2.1, 3.3, 0},
    {"farm_wagon",   105.2,  218.5, -1.57, 2.1, 3.3, 0},
    {"water_trough", 105.2,  228.4, -1.57, 2.2, 0.8, 0},
    {"haystack",     118,    234.3, -1.57, 2.4, 2.4, 0},
    {"hay_rick",     119,    213.2, -1.57, 3.6, 1.9, 0},
    {"sheaf_stack",  107,    215.7, -1.57, 1.3, 1.3, 0},
    {"hitch_rail",   105.9,  231.4, -1.57, 2.4, 0.2, 0},
    {"sheaf_stack",  240.85, -13.7,  0,    1.3, 1.3, 0},
    {"sack_pile",    247.47, -14.3,  0,    1,   0.7, 0},
    {"farm_wagon",   241,    -10.7,  0,    2.1, 3.3, 0},
};
// clang-format on

std::vector<Piece> all_pieces() {
    // How much fences and kit will add is not known beforehand, so the vector grows as it goes and
    // may move its buffer. No span of it may be taken until the list is complete.
    std::vector<Piece> all;
    // Pieces come out yard by yard, so a row inserted in the middle of ROWS shifts the place of
    // everything behind it, the loose pieces included. Even a row added at the end still shifts
    // the loose pieces.
    for (const Yard& yard : ROWS) {
        // The fence of a yard precedes its contents, and both calls append to the same list.
        // Swapping them keeps the same pieces but changes the order in which they are handed out.
        fences(yard, all);
        kit(yard, all);
    }
    // Loose pieces are copied as they stand and are not compared with the yards. After moving or
    // enlarging a yard, check by hand which of these rows now fall inside its rectangle.
    all.insert(all.end(), std::begin(TOWN_PIECES), std::end(TOWN_PIECES));
    all.insert(all.end(), std::begin(FARM_PIECES), std::end(FARM_PIECES));
    return all;
}

}  // namespace

// The span is set at compile time, so static initialisers in other source files can read it
// whatever order they run in. ROWS has static storage, which keeps the span valid for the whole
// run. The extern declaration in the header gives this const external linkage.
constinit const std::span<const Yard> YARDS = ROWS;

// Costs a full build on the first call and next to nothing afterwards. Each call returns a span of
// the same buffer, so callers may keep it and compare positions between calls.
std::span<const Piece> pieces() {
    // The language runs this initialiser once and makes other threads wait for it, so none sees a
    // half-filled list. If the build throws, the static stays uninitialised and the next call
    // tries again.
    static const Lasting<std::vector<Piece>> PIECES{all_pieces()};
    return *PIECES;
}

// The outer span has two entries, the market first. A position counted through both lists
// therefore starts with the market's pieces, and a change in their number shifts all that follow.
std::span<const std::span<const Piece>> with_market() {
    // The array must be static because the returned span points into it. Its initialiser calls
    // pieces, so the first call here may also build that list. pieces must never call back into
    // this function: entering a static's initialiser again while it is running is undefined.
    static const std::array<std::span<const Piece>, 2> LISTS{market::MARKET, pieces()};
    return LISTS;
}

}  // namespace ithmoor::world::map::brindlecross::yards
