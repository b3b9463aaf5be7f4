/*
 * Furnishes the town: squares, buildings, street lanterns, yards, keep and harbour, all in
 * absolute centimetres with y growing southward. Fixed pieces go straight to the builder, while
 * those that may clash with a door or an obstacle go through scatter and can be left out. The
 * steps that scatter take their door aprons from the builder's landmarks on entry, so
 * add_buildings has to run before them.
 */
#include "world/map/kingsford/buildings.h"
#include "world/map/kingsford/scatter.h"
#include "world/map/kingsford/sites.h"
#include "world/map/kingsford/steps.h"
#include "world/map/wilderness.h"

namespace ithmoor::world::map::kingsford {
namespace {

using enum PropKind;

void add_moneyers_benches(Builder& builder) {
    for (const Cm x : {-2800, -2000, -1200, 1200, 2000, 2800}) builder.prop(Bench, {x, -2650});
    // The step from -1200 to 1200 leaves the middle of both sides open.
    for (const Cm y : {-2000, -1200, 1200, 2000}) builder.props(Bench, {{-3700, y, 1}, {3700, y, 3}});
    for (const Cm x : {-2000, -1200, 1200, 2000}) builder.prop(Bench, {x, 2200});
    // A ring around the fountain at 0, 0. Benches facing each other across it differ by two
    // quarter turns, such as 1 and 3.
    builder.props(Bench, {{520, 300, 3}, {0, 600}, {-520, 300, 1}, {-520, -300, 1}, {0, -600, 2}, {520, -300, 3}});
}

void add_bollards(Builder& builder, std::span<const Rect> aprons) {
    for (Cm x = -6000; x <= 29000; x += 1000) {
        // The piers are matched by exact x, so these values must stay on the loop's grid of 1000
        // counted from -6000.
        const bool at_pier = x == 2000 || x == 7000 || x == 12000;
        if (!at_pier) scatter(builder, aprons, Post, {x, 17450});
    }
}

void add_cargo(Builder& builder, std::span<const Rect> aprons) {
    for (const Cm x : {-6200, -4700, -3200}) scatter(builder, aprons, NetRack, {x, 13850});
    for (const Cm warehouse_x : {8500, 11200, 13900}) {
        // Cargo is set relative to its warehouse: for 8500 the barrel is tried at 8100 and the
        // bale at 9400.
        scatter(builder, aprons, Barrel, {warehouse_x - 400, 16000});
        scatter(builder, aprons, HayBale, {warehouse_x + 900, 16050});
    }
    for (const Cm x : {5900, 6100}) scatter(builder, aprons, Barrel, {x, 15600});
}

void add_ships(Builder& builder) {
    constexpr std::uint8_t LARGE = 0;
    constexpr std::uint8_t SMALL = 1;
    builder.props_variant(Ship, LARGE, {{4500, 22500}, {9500, 22500}});
    // Each ship lies 700 to one side of a pier's x in add_bollards: 6300 and 7700 flank the pier
    // at 7000.
    for (const Cm x : {2700, 6300, 7700, 11300, 12700}) builder.prop_variant(Ship, {x, 20500}, SMALL);
    builder.props_variant(Ship, SMALL, {{-4000, 19000}, {20000, 16600}});
}

}  // namespace

void add_moneyers_square(Builder& builder) {
    builder.place("moneyers_square", MONEYERS_SQUARE, Side::South);
    builder.prop(Fountain, {0, 0});
    add_moneyers_benches(builder);
    // The row runs along the south edge and skips the stretch from -1000 to 1000, which keeps the
    // middle of the door side open.
    for (const Cm x : {-3400, -2800, -2200, -1600, -1000, 1000, 1600, 2200, 2800, 3400}) builder.prop(Stall, {x, 2750});
    builder.prop(CriersStone, {-2600, 1400});
    builder.prop(Post, {-3000, 1400});
    builder.prop(NoticeBoard, {2600, 1400});
    builder.props(Lantern, {{-4000, -3000}, {4000, -3000}, {-4000, 3000}, {4000, 3000}});
    // Together with the corner lanterns at -4000 and 4000 these make an even spacing of 1600 along
    // both edges.
    for (const Cm x : {-2400, -800, 800, 2400}) builder.props(Lantern, {{x, -3000}, {x, 3000}});
    builder.props(Brazier, {{-1500, -1500}, {1500, -1500}, {-1500, 1500}, {1500, 1500}});
}

void add_bridgefoot_square(Builder& builder) {
    builder.place("bridgefoot_square", BRIDGEFOOT_SQUARE, Side::East);
    builder.prop(Well, {-16000, 0});
    builder.prop(NoticeBoard, {-17500, 1450});
    builder.props(Bench, {{-17600, -1350}, {-17600, 1350}, {-17000, -1350}});
    builder.props(Bench, {{-15000, -1350}, {-15000, 1350}, {-14400, -1350}, {-14400, 1350}});
    builder.props(Bench, {{-18200, -800, 1}, {-18200, 800, 1}, {-13800, -800, 3}, {-13800, 800, 3}, {-15000, 450}});
    for (const Cm x : {-18000, -17300, -14700, -14000}) builder.props(Stall, {{x, -1840}, {x, 1840}});
    builder.props(Lantern, {{-18500, -2000}, {-13500, -2000}, {-18500, 2000}, {-13500, 2000}});
}

void add_buildings(Builder& builder) {
    for (const BuildingRow& row : BUILDINGS) builder.building(row.building);
}

void add_street_lanterns(Builder& builder) {
    constexpr Cm SPACING = 2000;
    // Taken once, before any lantern is placed, and shared by all the pairs below.
    const std::vector<Rect> aprons = door_aprons(builder.layout().landmarks);
    // The two are tested separately, so one can stand where its partner is refused.
    const auto pair = [&](Spot first, Spot second) {
        scatter(builder, aprons, Lantern, first);
        scatter(builder, aprons, Lantern, second);
    };

    // The bridge gets its lanterns at fixed places, without scatter, in exchange for the pairs
    // that the loop below skips.
    builder.props(Lantern, {{-11200, -900}, {-11200, 900}, {-7800, -900}, {-7800, 900}});
    for (Cm x = -27000; x <= 15000; x += SPACING) {
        // Starting at -27000 in steps of 2000, x falls on odd thousands and so hits -11000 and
        // -9000 exactly. Another start or spacing would miss these comparisons.
        const bool on_bridge = x == -11000 || x == -9000;
        const bool on_square = x >= -3000 && x <= 3000;
        if (!on_bridge && !on_square) pair({x, -600}, {x, 600});
    }
    for (Cm y = -21000; y <= -5000; y += SPACING) pair({-4100, y}, {-2900, y});  // from the north gate
    for (Cm y = 4000; y <= 14000; y += SPACING) pair({-600, y}, {600, y});       // to the harbour
    for (Cm x = -2000; x <= 16000; x += SPACING) pair({x, -10700}, {x, -9500});  // below the keep
    for (Cm y = -10000; y <= -2000; y += SPACING) pair({10400, y}, {11600, y});  // from the keep's gate
}

void add_work_yards(Builder& builder) {
    builder.place("practice_yard", PRACTICE_YARD, Side::South);
    for (const Cm x : {-1200, 0, 1200, 2400}) builder.prop(TrainingDummy, {x, -19600});
    for (const Cm x : {-1200, 400, 2000}) builder.prop(TrainingDummy, {x, -17600});
    // These are the corners of PRACTICE_YARD written out again, so they have to change with it.
    builder.props(Post, {{-2200, -14000}, {4400, -14000}, {-2200, -20500}, {4400, -20500}});

    builder.place("forge_court", FORGE_COURT, Side::South);
    builder.prop(Trough, {-6200, -14700});
    builder.prop(Anvil, {-5000, -14800});
    builder.props(Barrel, {{-6600, -14400}, {-4600, -15000}});

    builder.place("sawyard", SAWYARD, Side::South);
    builder.props(LogPile, {{-6600, -11100}, {-6000, -10950, 1}, {-5400, -11100}, {-4800, -10950, 1}});

    builder.place("butts_yard", BUTTS_YARD, Side::East);
    for (const Cm y : {-14200, -13200, -12200, -11200}) builder.prop(ArcheryButt, {-27000, y, 1});
}

void add_paddock(Builder& builder) {
    constexpr Cm POST_SPACING = 500;
    builder.place("paddock", PADDOCK, Side::South);
    // The posts are derived from the rectangle and follow it when it changes; the trough below
    // does not.
    for (const Pos post : perimeter_points(PADDOCK, POST_SPACING)) builder.prop(Post, {post.x, post.y});
    builder.prop(Trough, {-25000, 7000});
}

void add_herb_garden(Builder& builder) {
    builder.place("herb_garden", HERB_GARDEN, Side::East);
    builder.prop(Well, {11200, 2100});
    // The rows leave out the stretch around y 2100, where the well stands.
    for (const Cm y : {1200, 1700, 2600, 3100}) builder.props(HerbPatch, {{10800, y}, {11600, y}});
    const std::vector<Rect> aprons = door_aprons(builder.layout().landmarks);
    // The tables stand west of the garden, outside its rectangle, and any of them may be refused.
    for (const Cm x : {8600, 9400, 10200}) scatter(builder, aprons, Table, {x, 850});
}

void add_keep_yard(Builder& builder) {
    // Lies 100 inside THE_CRAG on every side; the numbers are separate and must be kept in step
    // with it.
    builder.place("keep_yard", {5100, -21900, 16900, -11100}, Side::South);
    builder.place("the_crag", THE_CRAG, Side::South);
    builder.prop(Well, {12500, -13000});
    builder.props(Brazier, {{9500, -15500}, {11500, -15500}});
    builder.props(Lantern, {{10300, -12800}, {11700, -12800}, {10300, -14300}, {11700, -14300}});
}

void add_harbour(Builder& builder) {
    const std::vector<Rect> aprons = door_aprons(builder.layout().landmarks);
    add_bollards(builder, aprons);
    // Cranes, these racks and the ships bypass scatter, so the aprons have no say over them;
    // bollards and cargo are checked against both aprons and obstacles.
    builder.props(DockCrane, {{13900, 17000}, {8500, 17000}});
    builder.props(NetRack, {{-15000, 15200}, {-17500, 15200}, {-20000, 15200}});
    add_cargo(builder, aprons);
    add_ships(builder);
}

void add_mill_wheels(Builder& builder) { builder.props(MillWheel, {{-8400, -19500}, {-8400, -17500}}); }

}  // namespace ithmoor::world::map::kingsford
