/*
 * Fills a yard with props according to its kind. kit finds the kind in a table of layout
 * functions, wraps the yard in a Plot and calls the function, which appends pieces to the caller's
 * list. Layout functions work in metres along the gate's side and inward from it, and Plot turns
 * those places into map coordinates, so one function serves yards with a gate on any side. Plants
 * leave a strip free where their rows cross the path from the gate.
 */
#include <algorithm>
#include <cmath>

#include "world/map/brindlecross/yards.h"

namespace ithmoor::world::map::brindlecross::yards {
namespace {

using market::Piece;

// A prop's name and its size in metres before rotation. Both sizes are copied into the piece,
// where they become its blocking footprint if the name has no collision parts.
struct Model {
    std::string_view name;
    double w;
    double d;
};

// clang-format off
constexpr Model ARCHERY_BUTT         {"archery_butt",         1.6, 0.9};
constexpr Model BEEHIVES             {"beehives",             1.8, 0.7};
constexpr Model CHICKEN_COOP         {"chicken_coop",         1.6, 1.4};
constexpr Model COAL_HEAP            {"coal_heap",            1.8, 1.8};
constexpr Model CRATE_STACK          {"crate_stack",          1.5, 0.95};
constexpr Model DYE_VAT              {"dye_vat",              1.3, 1.3};
constexpr Model FARM_WAGON           {"farm_wagon",           2.1, 3.3};
constexpr Model GRINDSTONE           {"grindstone",           0.9, 0.7};
constexpr Model HANDCART             {"handcart",             1.8, 4.3};
constexpr Model HAY_RICK             {"hay_rick",             3.6, 1.9};
constexpr Model HAYSTACK             {"haystack",             2.4, 2.4};
constexpr Model HERB_BED             {"herb_bed",             2.4, 1.1};
constexpr Model LEAN_TO              {"lean_to",              3.2, 2.2};
constexpr Model ORCHARD_TREE         {"orchard_tree",         0.8, 0.8};
constexpr Model PAINTED_WOODEN_BENCH {"painted_wooden_bench", 1.7, 0.55};
constexpr Model PLANK_RACK           {"plank_rack",           2.6, 1.0};
constexpr Model STONE_STACK          {"stone_stack",          2.2, 1.3};
constexpr Model STONE_WELL           {"stone_well",           1.6, 1.6};
constexpr Model TIMBER_STACK         {"timber_stack",         3.0, 1.1};
constexpr Model TRAINING_DUMMY       {"training_dummy",       0.9, 0.9};
constexpr Model WATER_TROUGH         {"water_trough",         2.2, 0.8};
constexpr Model WEAPON_RACK          {"weapon_rack",          2.0, 0.6};
constexpr Model WOOD_STACK           {"wood_stack",           2.2, 1.0};
constexpr Model YARD_FOUNTAIN        {"yard_fountain",        2.8, 2.8};
constexpr Model YARD_TABLE           {"yard_table",           2.7, 2.0};
// clang-format on

/// A place in a yard, in metres: along the side with the gate, and inward from it.
struct Place {
    double along;
    double inward;
};

/// A yard as seen from its gate.
class Plot {
public:
    // Width and depth swap roles when the gate is on the west or east side. The plot keeps
    // references to the yard and the list, so both must outlive it.
    Plot(const Yard& yard, std::vector<Piece>& pieces)
        : width(is_north_or_south(yard.gate) ? yard.x1 - yard.x0 : yard.y1 - yard.y0),
          depth(is_north_or_south(yard.gate) ? yard.y1 - yard.y0 : yard.x1 - yard.x0),
          yard_(yard),
          pieces_(pieces) {}

    /// Adds a piece that faces the gate's side.
    void add(const Model& model, Place place, int variant = 0) {
        // Indexed by the gate's position among the values of Side, so the entries must stay in
        // that enum's order.
        constexpr double FACING_BY_GATE[] = {3.14, 1.57, 0, -1.57};
        add_turned(model, place, FACING_BY_GATE[index_of(yard_.gate)], variant);
    }

    // Stores rot as given, so the gate affects only the place. The variant is narrowed to eight
    // bits and must lie between 0 and 255.
    void add_turned(const Model& model, Place place, double rot, int variant = 0) {
        const MetrePoint at = on_map(place);
        pieces_.push_back(
            {model.name, snapped(at.x), snapped(at.y), rot, model.w, model.d, static_cast<std::uint8_t>(variant)});
    }

    [[nodiscard]] Place middle() const { return {width / 2, depth / 2}; }

    /// A place given in shares of the width and the depth.
    [[nodiscard]] Place share(double of_width, double of_depth) const { return {of_width * width, of_depth * depth}; }

    /// A place at a share of the width, so far from the side opposite the gate.
    [[nodiscard]] Place at_back(double of_width, double gap) const { return {of_width * width, depth - gap}; }

    /// Whether a place lies within `reach` of the path that leads straight in from the gate.
    [[nodiscard]] bool on_path(double along, double reach) const { return std::abs(along - width / 2) < reach; }

    // True when the longer middle line runs along the gate's side and so crosses the path. A
    // square yard counts as lengthwise.
    [[nodiscard]] bool is_lengthwise() const { return depth <= width; }
    [[nodiscard]] double long_side() const { return std::max(width, depth); }

    /// A place on the longer of the two middle lines.
    [[nodiscard]] Place on_long_axis(double distance) const {
        return is_lengthwise() ? Place{distance, depth / 2} : Place{width / 2, distance};
    }

    const double width;  ///< Along the side with the gate.
    const double depth;

private:
    // Measures inward from the gate's edge, but along always from the west or north edge, so a
    // layout appears mirrored between opposite gates. With a south gate, x0 = 10 and y1 = 50, the
    // place {3, 2} lands at (13, 48).
    [[nodiscard]] MetrePoint on_map(Place place) const {
        if (is_north_or_south(yard_.gate)) {
            return {yard_.x0 + place.along,
                    yard_.gate == Side::North ? yard_.y0 + place.inward : yard_.y1 - place.inward};
        }
        return {yard_.gate == Side::West ? yard_.x0 + place.inward : yard_.x1 - place.inward, yard_.y0 + place.along};
    }

    const Yard& yard_;
    std::vector<Piece>& pieces_;
};

/// Trees and herb beds come in three looks.
constexpr int PLANT_VARIANTS = 3;

// Cuts off the fraction, so 9.5 gives 9. The plant rows use it to derive a look from a position,
// which keeps the choice the same on every call.
int whole_metres(double metres) { return round_toward_zero<int>(metres); }

struct PlantRow {
    double spacing;
    double end_gap;
    double path_reach;  ///< Kept free when the row crosses the path from the gate.
};

// Plants one row down the longer middle line, starting 3 m in and stopping end_gap before the far
// end. For a lane 20 wide and 10 deep the candidates are 3, 9.5 and 16. The path runs at 10, so
// 9.5 is dropped, and the trees at 3 and 16 get looks 0 and 1.
void plant_long_axis(Plot& plot, const Model& plant, PlantRow row) {
    for (double distance = 3; distance <= plot.long_side() - row.end_gap; distance += row.spacing) {
        // Only in a lengthwise plot is distance measured along the gate's side, which is what
        // on_path expects. In a deeper plot it is measured inward, and the comparison would mean
        // nothing.
        if (plot.is_lengthwise() && plot.on_path(distance, row.path_reach)) continue;
        plot.add(plant, plot.on_long_axis(distance), whole_metres(distance) % PLANT_VARIANTS);
    }
}

void lane(Plot& plot) { plant_long_axis(plot, ORCHARD_TREE, {.spacing = 6.5, .end_gap = 2, .path_reach = 2}); }

void herb_garden(Plot& plot) { plant_long_axis(plot, HERB_BED, {.spacing = 3.6, .end_gap = 2.5, .path_reach = 2.5}); }

// Plants staggered rows, with odd rows starting 3.5 m further along. In a 20 by 20 plot the second
// row is at 10, level with the fountain, so it keeps 3.5 m clear on both sides of the middle: the
// tree at 7 is dropped and the one at 14 stays.
void green(Plot& plot) {
    const bool has_fountain = plot.width >= 16 && plot.depth >= 16;
    int row = 0;
    for (double inward = 3.5; inward <= plot.depth - 2.5; inward += 6.5, ++row) {
        const bool passes_fountain = has_fountain && std::abs(inward - plot.depth / 2) < 3.5;
        for (double along = row % 2 == 0 ? 3.5 : 7.0; along <= plot.width - 2.5; along += 7) {
            if (plot.on_path(along, passes_fountain ? 3.5 : 2.2)) continue;
            plot.add(ORCHARD_TREE, {along, inward}, (whole_metres(inward) + whole_metres(along)) % PLANT_VARIANTS);
        }
    }
    if (has_fountain) plot.add(YARD_FOUNTAIN, plot.middle());
}

// Staggers the rows and starts the count of looks at the row number, so neighbouring rows begin
// differently. The count also advances for a tree left out for the path: in the first row of a
// plot 16 wide, the trees at 2.6 and 13 get looks 0 and 2, and the gap at 7.8 uses up 1.
void orchard(Plot& plot) {
    int row = 0;
    for (double inward = 2.6; inward <= plot.depth - 2; inward += 4.8, ++row) {
        int count = row;
        for (double along = row % 2 == 0 ? 2.6 : 5.0; along <= plot.width - 2; along += 5.2, ++count) {
            if (!plot.on_path(along, 2)) plot.add(ORCHARD_TREE, {along, inward}, count % PLANT_VARIANTS);
        }
    }
    if (plot.width >= 12 && plot.depth >= 9) plot.add(BEEHIVES, {plot.width - 2.2, plot.depth - 1.3});
}

void garden(Plot& plot) {
    // Smaller gardens stay empty rather than crowding the two back corners.
    if (plot.width < 8 || plot.depth < 7) return;
    plot.add(CHICKEN_COOP, {1.9, plot.depth - 1.5});
    plot.add(WOOD_STACK, {plot.width - 2.1, plot.depth - 1.1});
    // The well needs area and depth both. A plot of 15 by 10 reaches 150 but is too shallow, while
    // 14 by 11 gets its well at (10.64, 5.5).
    if (plot.width * plot.depth >= 150 && plot.depth >= 11) plot.add(STONE_WELL, plot.share(0.76, 0.5));
}

void cloister(Plot& plot) {
    constexpr double BENCH_DISTANCE = 3.4;
    constexpr double TREE_INSET = 2.2;
    // Benches stand 3.4 m from the middle, so at the smallest depth of 10 they are at 1.6 and 8.4,
    // still inside the plot.
    if (plot.width < 12 || plot.depth < 10) return;

    const Place middle = plot.middle();
    plot.add(YARD_FOUNTAIN, middle);
    plot.add_turned(PAINTED_WOODEN_BENCH, {middle.along - BENCH_DISTANCE, middle.inward}, 1.57);
    plot.add_turned(PAINTED_WOODEN_BENCH, {middle.along + BENCH_DISTANCE, middle.inward}, -1.57);
    plot.add_turned(PAINTED_WOODEN_BENCH, {middle.along, middle.inward - BENCH_DISTANCE}, 0);
    plot.add_turned(PAINTED_WOODEN_BENCH, {middle.along, middle.inward + BENCH_DISTANCE}, 3.14);
    for (const double inward : {TREE_INSET, plot.depth - TREE_INSET}) {
        for (const double along : {TREE_INSET, plot.width - TREE_INSET}) {
            // The sum is cut to whole metres once, so the corner at 2.2 and 2.2 gives 4.4, then 4,
            // then look 1.
            plot.add(ORCHARD_TREE, {along, inward}, whole_metres(along + inward) % PLANT_VARIANTS);
        }
    }
}

// Sets tables every 5 m down the longer middle line, alternating two variants. A long side of 15
// takes tables at 3.4 and 8.4, since 13.4 is past the limit of 12.
void beer_garden(Plot& plot) {
    int count = 0;
    for (double distance = 3.4; distance <= plot.long_side() - 3; distance += 5, ++count) {
        plot.add(YARD_TABLE, plot.on_long_axis(distance), count % 2);
    }
}

void paddock(Plot& plot) {
    plot.add(LEAN_TO, plot.at_back(0.5, 1.5));
    plot.add(WATER_TROUGH, plot.share(0.22, 0.55));
    plot.add(HAY_RICK, plot.share(0.82, 0.6));
}

// Mixes shares of the plot, which spread with its size, with fixed distances that hold the crates
// and the handcart near the edges however large it is.
void cart_yard(Plot& plot) {
    plot.add(FARM_WAGON, plot.share(0.26, 0.62));
    plot.add(HAY_RICK, plot.at_back(0.74, 1.8));
    plot.add(CRATE_STACK, {2.2, 2.0});
    plot.add(CRATE_STACK, {plot.width - 2.2, 2.2});
    plot.add(HANDCART, {plot.width - 3.2, 0.45 * plot.depth});
}

void grain_yard(Plot& plot) {
    plot.add(FARM_WAGON, plot.share(0.26, 0.62));
    plot.add(FARM_WAGON, plot.share(0.74, 0.55), 1);
    plot.add(HAYSTACK, plot.at_back(0.5, 2));
    plot.add(HAYSTACK, {plot.width - 3, plot.depth - 2.2}, 1);
    plot.add(HAYSTACK, {3, plot.depth - 2.2});
}

void drill_yard(Plot& plot) {
    for (const double share : {0.22, 0.5, 0.78}) plot.add(TRAINING_DUMMY, plot.share(share, 0.62));
    plot.add(WEAPON_RACK, plot.at_back(0.5, 1.1));
    for (const double share : {0.18, 0.82}) plot.add(ARCHERY_BUTT, plot.at_back(share, 1.3));
}

void stone_yard(Plot& plot) {
    plot.add(STONE_STACK, plot.at_back(0.25, 1.4));
    plot.add(STONE_STACK, plot.at_back(0.75, 1.5), 1);
    plot.add(TIMBER_STACK, plot.at_back(0.5, 1.5));
}

void smith_yard(Plot& plot) {
    plot.add(COAL_HEAP, plot.at_back(0.2, 1.6));
    plot.add(WATER_TROUGH, plot.at_back(0.75, 1.2));
    plot.add(GRINDSTONE, plot.at_back(0.5, 1.2));
}

void drying_yard(Plot& plot) {
    plot.add(DYE_VAT, plot.at_back(0.2, 1.6));
    plot.add(DYE_VAT, plot.at_back(0.5, 1.6), 1);
    plot.add(DYE_VAT, plot.at_back(0.8, 1.6), 2);
}

void lumber_yard(Plot& plot) {
    plot.add(WOOD_STACK, plot.at_back(0.2, 1.2));
    plot.add(WOOD_STACK, plot.at_back(0.45, 1.2), 1);
    plot.add(PLANK_RACK, plot.at_back(0.75, 1.3));
    plot.add(TIMBER_STACK, plot.share(0.88, 0.45));
}

// Ties a yard's kind to its layout. A new kind needs a function that takes a Plot and a row in
// KITS.
struct Kit {
    std::string_view kind;
    void (*lay_out)(Plot&);
};

constexpr Kit KITS[] = {
    {"lane", lane},
    {"herb_garden", herb_garden},
    {"green", green},
    {"orchard", orchard},
    {"garden", garden},
    {"cloister", cloister},
    {"beer_garden", beer_garden},
    {"paddock", paddock},
    {"cart_yard", cart_yard},
    {"grain_yard", grain_yard},
    {"drill_yard", drill_yard},
    {"stone_yard", stone_yard},
    {"smith_yard", smith_yard},
    {"drying_yard", drying_yard},
    {"lumber_yard", lumber_yard},
};

}  // namespace

// Appends to pieces and leaves what is already there in place.
void kit(const Yard& yard, std::vector<Piece>& pieces) {
    const auto* found = std::ranges::find(KITS, yard.kind, &Kit::kind);
    // A kind without a row adds no props and raises no error, so a misspelt kind shows up only as
    // a bare yard.
    if (found == std::end(KITS)) return;
    Plot plot{yard, pieces};
    found->lay_out(plot);
}

}  // namespace ithmoor::world::map::brindlecross::yards
