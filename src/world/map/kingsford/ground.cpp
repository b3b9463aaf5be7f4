/*
 * Lays the ground of the map, its water, bridges, quay and piers. The surface steps run from the
 * widest to the most detailed and rely on a later surface covering an earlier one, so both the
 * order of the functions and the order inside them matter. Shore, water and decks are cut from the
 * same rectangles, which keeps their edges together. Rectangles are in centimetres with y growing
 * to the south; only the road points and widths are in metres.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "world/map/kingsford/sites.h"
#include "world/map/kingsford/steps.h"

namespace ithmoor::world::map::kingsford {
namespace {

using enum SurfaceKind;

// How far the shore reaches beyond the water on each side.
constexpr Cm SHORE_WIDTH = 400;
// Added on each side of a street: one 10 m wide gets 14 m of flagstones, with the cobbles on the
// middle 10.
constexpr Cm PAVEMENT_WIDTH = 200;

// The bridges fill the gaps in RIVER exactly, so moving one means changing the two stretches of
// water beside it.
constexpr Rect MILL_BRIDGE{-11000, -16400, -8000, -15600};
constexpr Rect KING_BRIDGE{-11000, -800, -8000, 800};
constexpr Rect STRAND_BRIDGE{-11000, 15000, -8000, 15800};
constexpr Rect QUAY{-8000, 16000, 30000, 17500};
constexpr Rect SLIPWAY{18800, 15700, 21200, 17500};

// clang-format off
constexpr Rect PIERS[] = {
    { 1700, 17500,  2300, 23500},
    { 6700, 17500,  7300, 23500},
    {11700, 17500, 12300, 23500},
};

/// From north to south. The gaps are the bridges.
constexpr Rect RIVER[] = {
    {-11000, -110000, -8000, -16400},
    {-11000,  -15600, -8000,   -800},
    {-11000,     800, -8000,  15000},
    {-11000,   15800, -8000,  20000},
};

// Starts at the south edge of QUAY. The piers and the hulk are cut out of it by bay().
constexpr Rect HARBOUR_WATER{-8000, 17500, 85000, 50000};

/// No water lies south of the river's mouth: a dry strip crosses the bay there, on the server's map too.
constexpr Rect OUTER_BAY[] = {
    { 42000,  6000,  85000, 17500},
    {-42000, 20000, -11000, 50000},
    {-95000, 36000, -42000, 50000},
};

// The third one lies round the torches of add_delvings.
constexpr Rect OUTCROPS[] = {
    THE_CRAG,
    OLD_QUARRY,
    { 5500,  -91000, 11500,  -88500},
    {30000, -100000, 42000,  -90000},
    {50000,  -80000, 64000,  -70000},
    {18000,  -70000, 26000,  -64000},
    {-2000, -106000,  8000, -100000},
};

// Streets stop at the river's banks, x -11000 and -8000, where the bridges take over.
constexpr Rect STREETS[] = {
    { -8000,   -500,  17100,    500},
    {-28100,   -500, -11000,    500},
    { -4000, -22100,  -3000,  -3000},
    {  -500,   3000,    500,  16000},
    { -3000, -10500,  16900,  -9700},
    { 10500, -10900,  11500,   -500},
    { -8000, -16400,  -7200,  11800},
    { -7200, -16400,  -4000, -15600},
    { -7200,   7800,  16900,   8400},
    {-20800, -21900, -20200,  12900},
    {-27400,  -6300, -11600,  -5700},
    {-20200, -16400, -11000, -15600},
    {-11600, -15600, -11000,  11800},
};

constexpr Rect FIELDS[] = {
    {-35600, -16000, -30000, -11200},
    {-35600,  -8800, -30000,  -1200},
    {-48000, -10500, -36600,  -1200},
    {-61800, -15000, -49000,  -1200},
    {-61800,   6000, -54000,  15000},
    {-51400,  16500, -42100,  19800},
    {-34000,  11500, -30000,  18500},
    {-61000,  24500, -53500,  34500},
    {-50500,  24500, -42500,  34500},
};
// clang-format on

/// The rectangles with a hole cut out of them. Each leaves up to four pieces: north, south, west and east of the hole.
std::vector<Rect> carve(const std::vector<Rect>& rects, const Rect& hole) {
    // For example, HARBOUR_WATER less the first pier: both start at y 17500, so there is no north
    // piece. The south piece is everything below y 23500 at full width, and beside the pier lie a
    // west piece ending at x 1700 and an east piece starting at x 2300. A rectangle wholly covered
    // by the hole leaves nothing.
    std::vector<Rect> pieces;
    for (const Rect& rect : rects) {
        if (!overlap(rect, hole)) {
            pieces.push_back(rect);
            continue;
        }
        // North and south pieces take the full width, so the side pieces are held to the height
        // that the rectangle and the hole share. Without this they would overlap the others at the
        // corners.
        const Cm north = std::max(rect.min_y, hole.min_y);
        const Cm south = std::min(rect.max_y, hole.max_y);
        if (rect.min_y < hole.min_y) pieces.push_back({rect.min_x, rect.min_y, rect.max_x, hole.min_y});
        if (hole.max_y < rect.max_y) pieces.push_back({rect.min_x, hole.max_y, rect.max_x, rect.max_y});
        if (rect.min_x < hole.min_x) pieces.push_back({rect.min_x, north, hole.min_x, south});
        if (hole.max_x < rect.max_x) pieces.push_back({hole.max_x, north, rect.max_x, south});
    }
    return pieces;
}

// Each cut works on the pieces left by the one before. OUTER_BAY joins after the cuts and stays
// whole. Both the shore and the water come from here, so they agree.
std::vector<Rect> bay() {
    std::vector<Rect> water{HARBOUR_WATER};
    for (const Rect& pier : PIERS) water = carve(water, pier);
    water = carve(water, HULK);
    water.insert(water.end(), std::begin(OUTER_BAY), std::end(OUTER_BAY));
    return water;
}

}  // namespace

void add_land(Builder& builder) {
    builder.surface(Lawn, BOUNDS);
    builder.surface(ForestFloor, FOREST);
    for (const Rect& outcrop : OUTCROPS) builder.surface(Rock, outcrop);
    // The strand on the west bank, from the outer face of the south wall to the bay.
    builder.surface(Shore, {-42000, 13100, -11000, 20000});
    for (const Rect& water : RIVER) builder.surface(Shore, grown(water, SHORE_WIDTH));
    // Shore spreads under the piers too: each is 600 wide and gets 400 from the water on either
    // side. add_decks covers that later.
    for (const Rect& water : bay()) builder.surface(Shore, grown(water, SHORE_WIDTH));
}

// Roads start at the outer face of the wall: the north road at y -22100, the east road at x 17100.
// The quarry road starts at x -3200, the edge of the 6 m wide north road, instead of its middle.
void add_roads(Builder& builder) {
    const auto road = [&](double width, std::initializer_list<MetrePoint> points) { builder.road(points, width); };
    road(6, {{-35, -221}, {-35, -1100}});                       // north
    road(6, {{-35, -880}, {70, -880}});                         // to the delvings
    road(6, {{171, 0}, {430, 0}, {580, -150}, {850, -150}});    // east
    road(6, {{250, 0}, {250, -540}});                           // across the fallow field
    road(6, {{240, 131}, {240, 0}});                            // to the harbour
    road(6, {{-281, 0}, {-420, 0}, {-520, 100}, {-520, 220}});  // to the stones
    road(6, {{-420, 0}, {-950, 0}});                            // west
    road(4, {{-360, 0}, {-360, -400}});                         // into the forest
    road(3, {{-32, -420}, {120, -420}});                        // to the quarry
    // As wide as the gap in the graveyard wall, and it reaches down to the middle of the east
    // road.
    builder.surface(DirtRoad, {33700, -1200, 34300, 0});        // to the graveyard
}

void add_streets(Builder& builder) {
    builder.surface(DirtRoad, {-28000, -22000, 17000, 13000});  // all that lies inside the wall
    builder.surface(DirtRoad, {-8000, 13100, 30000, 17500});    // the harbour quarter
    builder.surface(Flagstone, QUAY);
    for (const Rect& street : STREETS) {
        // The pavement goes down first, since it covers the whole width of the street as well as
        // its edges.
        builder.surface(Flagstone, grown(street, PAVEMENT_WIDTH));
        builder.surface(Cobble, street);
    }
}

// Has to follow add_streets, whose dirt fills the whole town and would bury these grounds. The
// path from the keep's gate ends at y -15800, where the ground round the throne hall begins.
void add_yard_grounds(Builder& builder) {
    builder.surface(Flagstone, MONEYERS_SQUARE);
    builder.surface(Flagstone, BRIDGEFOOT_SQUARE);
    builder.surface(Flagstone, {9700, -15800, 11300, -11100});  // from the keep's gate to the throne hall
    builder.surface(Flagstone, {5100, -21900, 16900, -15800});  // round the throne hall
    builder.surface(DirtRoad, PRACTICE_YARD);
    builder.surface(DirtRoad, FORGE_COURT);
    builder.surface(DirtRoad, SAWYARD);
    builder.surface(Lawn, HERB_GARDEN);
    builder.surface(DirtRoad, BUTTS_YARD);
    builder.surface(DirtRoad, PADDOCK);
}

// Comes after the streets, because their pavement runs 2 m onto the bridges and the slipway lies
// partly on the quay's flagstones.
void add_decks(Builder& builder) {
    builder.surface(Dock, SLIPWAY);
    for (const Rect& pier : PIERS) builder.surface(Dock, pier);
    builder.surface(Dock, HULK);
    builder.surface(Flagstone, KING_BRIDGE);
    builder.surface(Dock, MILL_BRIDGE);
    builder.surface(Dock, STRAND_BRIDGE);
}

void add_fields(Builder& builder) {
    for (const Rect& field : FIELDS) builder.surface(Field, field);
    builder.surface(DirtRoad, {-44000, -16000, -38000, -11000});  // under the northern orchard
}

// The pieces of the bay share one name, as do the stretches of the river.
void add_river_and_bay(Builder& builder) {
    for (const Rect& water : RIVER) builder.water("river_wend", water);
    for (const Rect& water : bay()) builder.water("the_bay", water);
}

void add_waterfront_landmarks(Builder& builder) {
    builder.place("king_bridge", KING_BRIDGE, Side::East);
    builder.place("mill_bridge", MILL_BRIDGE, Side::East);
    builder.place("strand_bridge", STRAND_BRIDGE, Side::East);
    builder.place("hulk", HULK, Side::North);
    builder.place("quay", QUAY, Side::South);
    int number = 0;
    // Numbers follow the order of PIERS, so the westernmost is pier_1. Reordering the table would
    // rename them.
    for (const Rect& pier : PIERS) builder.place("pier_" + std::to_string(++number), pier, Side::North);
    builder.place("slipway", SLIPWAY, Side::South);
}

}  // namespace ithmoor::world::map::kingsford
