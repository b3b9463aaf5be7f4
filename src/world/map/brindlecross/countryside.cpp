/*
 * Furnishes the land outside the walls: marks along the roads and the commons, then the quarry,
 * mine, stone rings, camp and fields, and last the trees and herbs. Most props stand at points
 * written out in centimetres; the rings are computed from a centre in metres, and the forest and
 * herbs are drawn from constant seeds.
 */
#include <numbers>
#include <stdexcept>

#include "world/map/brindlecross/sites.h"
#include "world/map/brindlecross/steps.h"
#include "world/map/roads.h"
#include "world/map/wilderness.h"

namespace ithmoor::world::map::brindlecross {
namespace {

using enum PropKind;

// Sets a mark 8 m to either side of the road where it crosses x, measured along y rather than
// square to the road. Here x is in metres.
void mark_road_at(Builder& builder, std::span<const MetrePoint> road, double x) {
    constexpr double DISTANCE = 8;
    const std::optional<double> y = road_crossing(road, x);
    // An x that the road does not reach is a mistake in the map's own constants, so building the
    // map stops instead of leaving the marks out.
    if (!y) throw std::logic_error("x on the road");
    mark_road(builder, {to_cm(x), to_cm(*y - DISTANCE)}, {to_cm(x), to_cm(*y + DISTANCE)});
}

}  // namespace

void add_boundary_marks(Builder& builder) {
    // Where the town watch ends, outside each gate.
    builder.props(BoundaryStone, {{450, -12500}, {450, 12500}, {15000, -450}, {-15000, 450}});

    // Where the roads leave the commons.
    mark_road(builder, {450, COMMONS.min_y}, {-450, COMMONS.min_y});
    mark_road_at(builder, WEST_ROAD, -310);
    mark_road_at(builder, EAST_ROAD, 302);
    mark_road(builder, {450, COMMONS.max_y}, {-450, COMMONS.max_y});

    mark_commons(builder, COMMONS);
}

void add_quarry(Builder& builder) {
    builder.place("hillfoot_quarry", QUARRY, Side::East);
    builder.props_variant(OreVein, 0, {{-7800, -28800}, {-6200, -29000}, {-4600, -28700}, {-8000, -27500}});
    builder.props_variant(OreVein, 0, {{-6600, -27000}, {-5200, -27400}, {-3900, -27200}, {-7000, -28200}});
    // Stands where the quarry path leaves the north road, 1.5 m clear of the edge of each.
    builder.prop(Post, {-450, -28300});
}

void add_mine(Builder& builder) {
    builder.props_variant(OreVein, 1, {{6000, -57200}, {10000, -57200}, {5600, -55200}});
    builder.props_variant(OreVein, 1, {{10800, -54800}, {9200, -54200}, {6600, -54200}});
    // The pair is centred on x 8000, as is coldspar_adit, whose door faces South toward them.
    builder.props(Torch, {{7400, -55300}, {8600, -55300}});
}

void add_greywell_stones(Builder& builder) {
    constexpr int STONES = 8;
    constexpr double RADIUS = 9;
    constexpr double FIRST_ANGLE = 0.3;
    for (int stone = 0; stone < STONES; ++stone) {
        // The stones are 45 degrees apart. The first angle, in radians, turns the ring so that
        // none lies straight along an axis from the centre.
        const double angle = FIRST_ANGLE + stone * (2 * std::numbers::pi / STONES);
        builder.prop_variant(StandingStone, on_circle(GREYWELL, RADIUS, angle), 1);
    }
}

void add_orrens_ring(Builder& builder) {
    builder.place("orrens_ring", ORRENS_RING, Side::West);
    for (const Spot stone : stone_circle({620, -40}, 5)) builder.prop(StandingStone, stone);
    // The torches form a square reaching 9 m each way from the circle's centre, which is (62000,
    // -4000) in centimetres.
    builder.props(Torch, {{61100, -4900}, {62900, -4900}, {61100, -3100}, {62900, -3100}});
    builder.prop(Post, {63300, -4000});
}

void add_lumber_camp(Builder& builder) {
    builder.place("lumber_camp", LUMBER_CAMP, Side::East);
    builder.prop(FireRing, {-41000, 3000});
}

void add_larkfield(Builder& builder) {
    builder.place("larkfield", LARKFIELD, Side::North);
    builder.props(BoundaryStone, {{-12000, 14000}, {6000, 14000}, {24000, 14000}});
    builder.props(BoundaryStone, {{-12000, 24000}, {24000, 24000}});
    builder.props(BoundaryStone, {{-12000, 34000}, {6000, 34000}, {24000, 34000}});
    builder.props(Post, {{600, 14500}, {600, 33500}});
}

void add_forest(Builder& builder) {
    // With a constant seed the same trees come up each time the map is built; a new seed replants
    // the forest.
    const Forest thornholt{.region = FOREST,
                           .cell_size = 1600,
                           .cell_margin = 300,
                           .seed = 0x5C17E94A20D3B86F,
                           .clearings = {LUMBER_CAMP}};
    plant_forest(builder, thornholt);
}

void add_herbs(Builder& builder) {
    constexpr int ATTEMPTS = 12;
    sow_herbs(builder, FOREST_MARGIN, ATTEMPTS, 0x4845524253313234);
    sow_herbs(builder, ROCKY_HILLS, ATTEMPTS, 0x1D78BBA6422CD42C);
}

}  // namespace ithmoor::world::map::brindlecross
