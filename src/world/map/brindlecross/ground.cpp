/*
 * Covers the ground, from lawn over the whole map to the cobbles of the main streets, and adds the
 * water and the bridge. Surfaces overlap, and a later one lies on top, so within a step the broad
 * ones come first and the narrow ones last. Since add_land starts with a lawn over all the bounds,
 * it has to run before the other steps that lay surfaces.
 */
#include "world/map/brindlecross/sites.h"
#include "world/map/brindlecross/steps.h"

namespace ithmoor::world::map::brindlecross {
namespace {

using enum SurfaceKind;

constexpr Cm SHORE_WIDTH = 400;

// clang-format off
/// From north to south. The gap is the bridge.
constexpr Rect RIVER[] = {
    {25600, -85000, 27200, -30000},
    {25200, -30000, 26800,   -400},
    {26200,    400, 27800,  30000},
    {26200,  30000, 30200,  31600},
    {28200,  31600, 30200,  44000},
};
// clang-format on

constexpr Rect LAKE{30000, 43000, 56000, 65000};
// Fills the river's gap from y -400 to 400. The channel shifts east there, and the bridge spans
// both courses, from 25200 to 27800, with 7 m to spare at each end.
constexpr Rect BRIDGE{24500, -400, 28500, 400};

constexpr double ROAD_WIDTH = 6;
constexpr double PATH_WIDTH = 3;
// Roads are in metres. This one begins at y -86, the outer face of the wall, where the cobbles of
// the street end.
constexpr MetrePoint NORTH_ROAD[] = {{0, -86}, {0, -300}, {80, -552}};
constexpr MetrePoint SOUTH_ROAD[] = {{0, 86}, {0, 360}, {276, 448}};
constexpr MetrePoint WELL_PATH[] = {{87, -560}, {238, -691}};
// Starts at x -3, the edge of the north road, which is 6 m wide round x 0.
constexpr MetrePoint QUARRY_PATH[] = {{-3, -280}, {-36, -280}};

}  // namespace

void add_land(Builder& builder) {
    builder.surface(Lawn, BOUNDS);
    builder.surface(ForestFloor, FOREST);
    builder.surface(Rock, ROCKY_HILLS);
    // The shore runs under the water and 4 m beyond it. At the bridge the grown ends of both
    // stretches meet at y 0.
    for (const Rect& water : RIVER) builder.surface(Shore, grown(water, SHORE_WIDTH));
    builder.surface(Shore, grown(LAKE, SHORE_WIDTH));
}

void add_roads(Builder& builder) {
    builder.road(NORTH_ROAD, ROAD_WIDTH);
    builder.road(EAST_ROAD, ROAD_WIDTH);
    builder.road(WEST_ROAD, ROAD_WIDTH);
    builder.road(SOUTH_ROAD, ROAD_WIDTH);
    builder.road(WELL_PATH, PATH_WIDTH);
    builder.road(QUARRY_PATH, PATH_WIDTH);
}

void add_clearings(Builder& builder) {
    builder.surface(DirtRoad, LUMBER_CAMP);
    builder.surface(Rock, QUARRY);
    builder.surface(Rock, {5000, -58000, 11000, -54000});  // round the mine
    builder.surface(Shore, {27000, 44000, 30000, 45600});  // where the south road meets the lake
}

void add_paving(Builder& builder) {
    builder.surface(DirtRoad, {-11000, -8500, 11000, 8500});  // all that lies inside the wall
    builder.surface(Flagstone, {-10900, -600, 10900, 600});   // the pavements of the two main streets
    builder.surface(Flagstone, {-600, -8500, 600, 8500});
    // The cobbles reach 400 from the middle and the flagstones 600, which leaves a pavement of 2 m
    // on each side. Laid in the other order, the flagstones would hide the street.
    builder.surface(Cobble, {-11100, -400, 11100, 400});
    builder.surface(Cobble, {-400, -8600, 400, 8600});
    builder.surface(Flagstone, MARKET_SQUARE);
    builder.surface(DirtRoad, FORGE_COURT);
    builder.surface(Flagstone, ORRENS_RING);
}

void add_river_and_lake(Builder& builder) {
    for (const Rect& water : RIVER) builder.water("river_wend", water);
    builder.water("alder_mere", LAKE);
}

void add_bridge(Builder& builder) {
    builder.surface(Flagstone, BRIDGE);
    builder.place("bridge_east", BRIDGE, Side::East);
    // The lanterns stand 2 m beyond the ends of the bridge and 1.5 m outside its sides, clear of
    // the way across.
    builder.props(PropKind::Lantern, {{24300, -550}, {24300, 550}, {28700, -550}, {28700, 550}});
}

}  // namespace ithmoor::world::map::brindlecross
