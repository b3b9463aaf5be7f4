/*
 * Lays out the country round the town: graveyard, quarry, stone circle, fallow field, boundary
 * stones, hedges, orchards, forest and herbs. Rect and Pos values are in centimetres, MetrePoint
 * values in metres, and y grows to the south. layout() calls the exported functions after the
 * roads and the town exist, because gravestones, hedges and orchard trees ask the builder what is
 * already there before they are added. Random placement starts from fixed seeds, so it repeats on
 * every call.
 */
#include <algorithm>
#include <cmath>

#include "world/map/kingsford/scatter.h"
#include "world/map/kingsford/sites.h"
#include "world/map/kingsford/steps.h"
#include "world/map/solid.h"
#include "world/map/wilderness.h"

namespace ithmoor::world::map::kingsford {
namespace {

using enum PropKind;

// The outer edge of GRAVEYARD_WALL, which has to change with it. Gravestones are tested against
// the same rectangle.
constexpr Rect GRAVEYARD{29000, -11000, 39000, -1200};

// The ends should share an x or a y: add_hedge follows the longer axis and keeps the other
// coordinate of from, so a slanting line would come out straight.
struct HedgeLine {
    MetrePoint from;
    MetrePoint to;
};

// clang-format off
/// The gap in the south side is the lychgate.
constexpr Rect GRAVEYARD_WALL[] = {
    {29000, -11000, 39000, -10960},
    {29000, -10960, 29040,  -1200},
    {38960, -10960, 39000,  -1200},
    {29040,  -1240, 33700,  -1200},
    {34300,  -1240, 38960,  -1200},
};

// In metres, unlike the rectangles above. All of them run from west to east.
constexpr HedgeLine HEDGE_LINES[] = {
    {{-480, -105}, {-366, -105}},
    {{-480,  -12}, {-366,  -12}},
    {{-618,  150}, {-540,  150}},
    {{-514,  112}, {-430,  112}},
    {{-514,  165}, {-425,  165}},
};
// clang-format on

void add_lychgate(Builder& builder) {
    // The lychgate straddles the south wall. Its posts stand in the middle of the wall's
    // thickness, just inside the gap from 33700 to 34300, and leave 520 cm between their centres.
    builder.place("lychgate", {33600, -1400, 34400, -1000}, Side::South);
    builder.prop(Post, {33740, -1220});
    builder.prop(Lantern, {33650, -1050});
    builder.prop(Post, {34260, -1220});
    builder.prop(Lantern, {34350, -1050});
}

// Tests a stone without adding it. Each of its solids is grown by CLEARANCE for the obstacle test,
// which keeps 80 cm to what is already built, while a door apron merely must not be overlapped.
bool gravestone_fits(const Builder& builder, std::span<const Rect> aprons, const Prop& stone) {
    constexpr Cm CLEARANCE = 80;
    return std::ranges::all_of(prop_solids(stone), [&](const Solid& solid) {
        return GRAVEYARD.contains(solid.rect.min_x, solid.rect.min_y) &&
               !builder.is_obstructed(grown(solid.rect, CLEARANCE)) &&
               std::ranges::none_of(aprons, [&](const Rect& apron) { return overlap(apron, solid.rect); });
    });
}

// Tries a grid of 8 rows by 20 columns, less two columns on the path, so at most 144 stones. The
// tombs, trees and lychgate have to be in place first, since a stone gives way to them and not the
// reverse.
void add_gravestones(Builder& builder) {
    constexpr int ROWS = 8;
    constexpr int COLUMNS = 20;
    constexpr Cm JITTER = 30;
    constexpr int VARIANTS = 3;

    const std::vector<Rect> aprons = door_aprons(builder.layout().landmarks);
    SplitMix64 random{0x5155494554414352};
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const double column_x = 296 + 4.6 * column;
            const bool on_path = column_x >= 335 && column_x < 345;
            // Columns 9 and 10, at 337.4 and 342.0 m, are skipped; columns 8 and 11, at 332.8 and
            // 346.6 m, stay. Skipped columns use up no random numbers.
            if (on_path) continue;
            // x, y and variant are drawn in this order and before the fit test, so a rejected
            // stone does not shift the ones after it. One draw more or less would change the rest
            // of the graveyard.
            const Cm x = to_cm(column_x) + draw_below(random, 2 * JITTER) - JITTER;
            const Cm y = -8000 + 800 * row + draw_below(random, 2 * JITTER) - JITTER;
            const auto variant = static_cast<std::uint8_t>(draw_below(random, VARIANTS));
            if (gravestone_fits(builder, aprons, {.kind = Gravestone, .x = x, .y = y, .variant = variant})) {
                builder.prop_variant(Gravestone, {x, y}, variant);
            }
        }
    }
}

/// A section stands 20 cm from the last, which is too close for `scatter`: only every other one is placed.
void add_hedge(Builder& builder, const HedgeLine& line) {
    constexpr double SECTION_LENGTH = 4.2;
    constexpr Cm VERGE = 150;

    const double dx = line.to.x - line.from.x;
    const double dy = line.to.y - line.from.y;
    const bool along_y = std::abs(dy) > std::abs(dx);
    const double length = along_y ? dy : dx;
    // Keeps whole sections only: the first line is 114 m long, which makes 27 sections of 4.2 m
    // and leaves the last 0.6 m open. A line shorter than one section gets none.
    const int sections = round_toward_zero<int>(std::abs(length) / SECTION_LENGTH);
    for (int section = 0; section < sections; ++section) {
        // Sections are centred half a length in: from x -480 the first three stand at -477.9,
        // -473.7 and -469.5. copysign lets a line run toward lower coordinates as well.
        MetrePoint point = line.from;
        (along_y ? point.y : point.x) += std::copysign((section + 0.5) * SECTION_LENGTH, length);
        const Pos at = to_cm(point);
        // The empty list means that door aprons do not hold back a hedge, as they do an orchard
        // tree.
        if (!builder.near_road(at, VERGE)) scatter(builder, {}, Hedge, {at.x, at.y, along_y ? Turns{1} : Turns{0}});
    }
}

// first_tree is the north-west corner, and the rest follow to the east and south. The northern
// orchard's 12 by 5 trees reach x -38200 and y -12300, inside its landmark; a larger grid needs a
// larger landmark.
void plant_orchard(Builder& builder, Pos first_tree, int columns, int rows) {
    constexpr Cm SPACING = 800;
    constexpr Cm VERGE = 300;

    const std::vector<Rect> aprons = door_aprons(builder.layout().landmarks);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Pos at{first_tree.x + SPACING * column, first_tree.y + SPACING * row};
            if (!builder.near_road(at, VERGE)) scatter(builder, aprons, Tree, {at.x, at.y});
        }
    }
}

}  // namespace

void add_graveyard(Builder& builder) {
    builder.place("quietacre", GRAVEYARD, Side::South);
    for (const Rect& stretch : GRAVEYARD_WALL) builder.wall("graveyard_wall", stretch);
    add_lychgate(builder);
    for (const Cm x : {30000, 31400, 32800, 34200, 35600, 37800}) builder.prop(Tomb, {x, -10400});
    builder.props_variant(Tree, 0, {{29800, -7200}, {38200, -5200}, {31800, -2400}});
    add_gravestones(builder);
}

// The torches flank x 7000, on which the road to the delvings ends.
void add_delvings(Builder& builder) { builder.props(Torch, {{6600, -89350}, {7400, -89350}}); }

void add_quarry(Builder& builder) {
    builder.place("old_quarry", OLD_QUARRY, Side::West);
    builder.props_variant(OreVein, 0, {{12800, -43200}, {14000, -42800}, {15200, -43400}, {16600, -43000}});
    builder.props_variant(OreVein, 0, {{13000, -41200}, {14600, -40800}, {16000, -41200}, {17200, -41800}});
    builder.prop(Post, {11600, -42350});
}

// The torches form a square of 22 m round (-52000, 23000), the same centre that stone_circle gets
// in metres.
void add_sowing_stones(Builder& builder) {
    builder.place("sowing_stones", SOWING_STONES, Side::North);
    for (const Spot stone : stone_circle({-520, 230}, 6)) builder.prop_variant(StandingStone, stone, 0);
    builder.props(Torch, {{-53100, 21900}, {-50900, 21900}, {-53100, 24100}, {-50900, 24100}});
}

void add_fallowfield(Builder& builder) {
    constexpr Cm STONE_SPACING = 5000;
    constexpr Cm VERGE = 500;

    builder.place("fallowfield", FALLOWFIELD, Side::West);
    for (const Pos stone : perimeter_points(FALLOWFIELD, STONE_SPACING)) {
        // Leaves the road across the field open.
        if (!builder.near_road(stone, VERGE)) builder.prop(BoundaryStone, {stone.x, stone.y});
    }
    builder.props(Post, {{25600, -18000}, {25600, -54000}});
}

// The town watch's stones stand 2 m outside the edges of area_watch in layout.cpp, and 4.5 m to
// either side of the middle of each road. They have to move with that area.
void add_boundary_marks(Builder& builder) {
    // Where the north, west and east roads leave the patrolled land.
    mark_road(builder, {-3050, -93000}, {-3950, -93000});
    mark_road(builder, {-62000, -450}, {-62000, 450});
    mark_road(builder, {74000, -15450}, {74000, -14550});

    mark_commons(builder, COMMONS, DELVINGS_ROAD);

    // Where the town watch ends, outside each gate.
    builder.props(BoundaryStone, {{-3100, -26200}, {-3900, -26200}, {21200, -450}, {21200, 450}});
    builder.props(BoundaryStone, {{450, 17200}, {-450, 17200}, {-32200, -450}, {-32200, 450}});
}

void add_hedges(Builder& builder) {
    for (const HedgeLine& line : HEDGE_LINES) add_hedge(builder, line);
}

void add_orchards(Builder& builder) {
    builder.place("orchard_north", {-47200, -15700, -37800, -11300}, Side::South);
    plant_orchard(builder, {-47000, -15500}, 12, 5);
    builder.place("orchard_south", {-34000, 4700, -28800, 10300}, Side::South);
    plant_orchard(builder, {-33800, 4900}, 7, 7);
}

void add_forest(Builder& builder) {
    // add_land lays the forest floor over the same FOREST rectangle, so trees and ground move
    // together.
    plant_forest(builder, {.region = FOREST, .cell_size = 2000, .cell_margin = 400, .seed = 0x4B494E4753574F4F});
}

void add_herbs(Builder& builder) {
    constexpr int ATTEMPTS = 14;
    // The two regions do not overlap, and each has a seed of its own.
    sow_herbs(builder, {-62000, -58000, -30000, -18000}, ATTEMPTS, 0x484552424B494E47);
    sow_herbs(builder, {-8000, -110000, 85000, -58000}, ATTEMPTS, 0x9656A28C376EE093);
}

}  // namespace ithmoor::world::map::kingsford
