/*
 * Holds the fixed table of market pieces and turns pieces into the shapes that block movement.
 * Table positions and sizes are in metres and rotations in radians, while the solids are in
 * centimetres. The solids of one piece come from its name and variant, or from its plain
 * footprint, and are then moved and turned into place. obstacles does this for a whole list, and
 * add_pieces in town.cpp hands the results to the builder. Nothing here keeps state, so the same
 * pieces give the same obstacles.
 */
#include "world/map/brindlecross/market.h"

#include <numbers>

namespace ithmoor::world::map::brindlecross::market {
namespace {

using std::numbers::pi;

// clang-format off
constexpr Piece ROWS[] = {
    // name            x       y       rot    w     d     variant
    {"village_well",    -8,     -8.6,   0,    3.1,  3.1,   0},
    {"bell_post",        8,     -8.6,   0,    0.9,  0.9,   0},
    {"tree_market",    -16.2,   -8.4,   0.6,  1.1,  1.1,   1},
    {"round_bench",    -16.2,   -8.4,   0,    4.8,  4.8,   0},
    {"tree_market",     16.4,   -8.4,   2.1,  1.1,  1.1,   2},
    {"round_bench",     16.4,   -8.4,   1.2,  4.8,  4.8,   0},
    {"planter_box",      3.1,    3.1,   0.8,  1.5,  0.7,   0},
    {"planter_box",     -3.1,    3.1,   2.4,  1.5,  0.7,   0},
    {"planter_box",      3.1,   -3.1,   0.8,  1.5,  0.7,   0},
    {"planter_box",     -3.1,   -3.1,   2.4,  1.5,  0.7,   0},
    {"planter_box",    -20.9,   -3.6,   1.57, 1.5,  0.7,   1},
    {"planter_box",     20.9,    3.6,  -1.57, 1.5,  0.7,   1},
    {"planter_box",     -1.1,   16.8,   0,    1.5,  0.7,   1},
    {"planter_box",      1.1,  -16.8,  pi,    1.5,  0.7,   1},
    {"market_stall",    -7.2,    9.35, pi,    3.8,  2.4,   2},
    {"market_stall",   -11.15,   9.35, pi,    3.8,  2.4,   3},
    {"market_stall",    -7.2,   11.85,  0,    3.8,  2.4,   2},
    {"market_stall",   -11.15,  11.85,  0,    3.8,  2.4,   3},
    {"market_stall",   -15.1,   11.85,  0,    3.8,  2.4,   4},
    {"market_stall",     7.2,   10.15, pi,    3.8,  2.4,   7},
    {"market_stall",    11.15,  10.15, pi,    3.8,  2.4,   8},
    {"market_stall",     7.2,   12.65,  0,    3.8,  2.4,   8},
    {"market_stall",    11.15,  12.65,  0,    3.8,  2.4,   9},
    {"market_stall",    15.1,   12.65,  0,    3.8,  2.4,  10},
    {"market_stall",     7.2,   22.15, pi,    3.8,  2.4,  13},
    {"market_stall",    11.15,  22.15, pi,    3.8,  2.4,  14},
    {"market_stall",    15.1,   22.15, pi,    3.8,  2.4,  15},
    {"market_stall",    19.05,  22.15, pi,    3.8,  2.4,  16},
    {"market_stall",    23,     22.15, pi,    3.8,  2.4,  17},
    {"market_stall",    26.95,  22.15, pi,    3.8,  2.4,  18},
    {"market_stall",    -5.9,  -23,     1.57, 3.8,  2.4,  17},
    {"market_stall",    -5.9,  -27.7,   1.57, 3.8,  2.4,  19},
    {"market_stall",    -5.9,  -32.4,   1.57, 3.8,  2.4,  20},
    {"market_stall",    -5.9,  -37.1,   1.57, 3.8,  2.4,  21},
    {"market_stall",    -5.9,  -42.9,   1.57, 3.8,  2.4,  23},
    {"market_stall",    -5.9,  -47.6,   1.57, 3.8,  2.4,  25},
    {"market_stall",     5.9,  -23,    -1.57, 3.8,  2.4,  27},
    {"market_stall",     5.9,  -27.7,  -1.57, 3.8,  2.4,  29},
    {"market_stall",     5.9,  -32.4,  -1.57, 3.8,  2.4,  30},
    {"market_stall",     5.9,  -37.1,  -1.57, 3.8,  2.4,  32},
    {"market_stall",     5.9,  -42.9,  -1.57, 3.8,  2.4,  34},
    {"market_stall",     5.9,  -47.6,  -1.57, 3.8,  2.4,  36},
    {"market_stall",    -5.9,   23,     1.57, 3.8,  2.4,  37},
    {"market_stall",    -5.9,   27.7,   1.57, 3.8,  2.4,  38},
    {"market_stall",    -5.9,   32.4,   1.57, 3.8,  2.4,  40},
    {"market_stall",    -5.9,   37.1,   1.57, 3.8,  2.4,  41},
    {"market_stall",    -5.9,   42.9,   1.57, 3.8,  2.4,  43},
    {"market_stall",    -5.9,   47.6,   1.57, 3.8,  2.4,  44},
    {"market_stall",     5.9,   26.3,  -1.57, 3.8,  2.4,  46},
    {"market_stall",     5.9,   31,    -1.57, 3.8,  2.4,  47},
    {"market_stall",     5.9,   35.7,  -1.57, 3.8,  2.4,  49},
    {"market_stall",     5.9,   42.6,  -1.57, 3.8,  2.4,  51},
    {"market_stall",     5.9,   47.3,  -1.57, 3.8,  2.4,  52},
    {"market_stall",     5.9,   52,    -1.57, 3.8,  2.4,  53},
    {"market_stall",   -59.17,  -8.1,   0,    3.8,  2.4,  55},
    {"market_stall",   -34.83,  -8.1,   0,    3.8,  2.4,  57},
    {"market_stall",    37.5,  -43.1,   0,    3.8,  2.4,  58},
    {"market_stall",   -58.17,   8.1,  pi,    3.8,  2.4,  59},
    {"market_stall",   -33.83,   8.1,  pi,    3.8,  2.4,  61},
    {"market_stall",    62.5,  -43.1,   0,    3.8,  2.4,  63},
    {"donkey_cart",     23.89, -13.8,  -1.81, 1.8,  5.4,   0},
    {"handcart",       -19.87,  21.62,  1.77, 1.8,  4.3,   3},
    {"crate_stack",     -7.54,   3.88,  4.2,  1.5,  0.95,  4},
    {"hay_bale",        10.97,  -4.14,  4.8,  1,    0.6,   5},
    {"barrel_stack",   -23.08,  19.56,  1.1,  1.7,  0.95,  6},
    {"crate_stack",     -7.05,  -5.03,  4.2,  1.5,  0.95,  7},
    {"hay_bale",       -25.34,  16.56,  5.8,  1,    0.6,   9},
    {"handcart",         4.8,  -17.19, -1.55, 1.8,  4.3,  10},
    {"barrel_stack",   -23.76,   3.99,  4.3,  1.7,  0.95, 11},
    {"crate_stack",     -5.34,  16.45,  3.6,  1.5,  0.95, 12},
    {"hay_bale",        21.79,  18.71,  3.2,  1,    0.6,  14},
    {"donkey_cart",     25.19,   5.48, -1.44, 1.8,  5.4,  15},
    {"crate_stack",     13.46,  18.89,  0.2,  1.5,  0.95, 16},
    {"barrel_stack",   -24.73,  10.02,  4.3,  1.7,  0.95, 17},
    {"hay_bale",        18.42,   7.59,  5.5,  1,    0.6,  18},
    {"wine_barrel_01",   3.39,  -5.98,  0.4,  0.75, 0.75, 19},
};
// clang-format on

}  // namespace

// The span only points at ROWS, which has static storage, so it stays valid for the whole run.
// constinit makes the compiler reject any initializer that would need to run at startup, so other
// static initializers can read MARKET whatever order they run in.
constinit const std::span<const Piece> MARKET = ROWS;

// Picks the parts in the piece's own frame first and places them on the map last, so the parts
// need no knowledge of position or rotation.
std::vector<Solid> solids(const Piece& piece) {
    // This has to come before the footprint fallback, which would block a square of 4.8 m. In ROWS
    // both round benches share their centre with a market tree, as at (-16.2, -8.4), and the tree
    // remains an obstacle through its own row.
    if (piece.name == "round_bench") return {};
    // The fallback is one part with the piece's full width and depth, other fields left at their
    // defaults. A planter box of 1.5 by 0.7 m would become 150 by 70 cm.
    const solid::Part footprint[] = {{.w = to_cm(piece.w), .d = to_cm(piece.d)}};
    // The variant goes into the lookup along with the name, so a change of variant in a row can
    // change what blocks as well as how the piece looks. The footprint counts only when the lookup
    // has no value.
    const solid::Parts parts = solid::piece_parts(piece.name, piece.variant).value_or(footprint);
    // The position stays unrounded: only the corners of the solids are whole centimetres.
    return solid::place(parts, piece.x * 100, piece.y * 100, piece.rot);
}

// Flattens the solids of many pieces into one list, in the order of the pieces and, within a
// piece, of its solids. A piece may add several entries or none, so an index into the result is
// not an index into pieces. An empty span gives an empty list.
std::vector<Obstacle> obstacles(std::span<const Piece> pieces) {
    std::vector<Obstacle> all;
    for (const Piece& piece : pieces) {
        // The range-for keeps the vector returned by solids alive until the inner loop ends, so
        // the references into it stay valid while they are converted.
        for (const Solid& solid : solids(piece)) all.push_back(to_obstacle(solid));
    }
    return all;
}

}  // namespace ithmoor::world::map::brindlecross::market
