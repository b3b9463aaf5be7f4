/*
 * Assembles the whole map by passing one Builder through the steps for ground, fortifications,
 * town and countryside, then turns it into the finished layout. The steps share nothing but that
 * builder and the constants for the sites, and they return nothing: what a later step knows of an
 * earlier one it reads from the builder.
 */
#include "world/map/kingsford/layout.h"

#include "world/map/kingsford/furniture.h"
#include "world/map/kingsford/sites.h"
#include "world/map/kingsford/steps.h"

namespace ithmoor::world::map::kingsford {
namespace {

// In centimetres; inside area_watch, which is Patrolled.
constexpr Pos SPAWN{0, 1800};

// Areas overlap, starting with the whole map: (13000, 2000) lies in area_wilds, area_watch and
// area_shrine, which are of three different kinds.
void add_areas(Builder& builder) {
    using enum AreaKind;
    builder.area("area_wilds", BOUNDS, Contested);
    builder.area("area_commons", COMMONS, Patrolled);
    builder.area("area_delvings_road", DELVINGS_ROAD, Patrolled);
    builder.area("area_fallowfield", FALLOWFIELD, Patrolled);
    builder.area("area_watch", {-32000, -26000, 21000, 17000}, Patrolled);
    builder.area("area_square", MONEYERS_SQUARE, Patrolled);
    builder.area("area_counting_house", {-2400, -6000, 2400, -3000}, Patrolled);
    builder.area("area_counting_house_farbank", {-17600, -4500, -14400, -2300}, Patrolled);
    builder.area("area_throne", {8100, -18400, 12900, -15600}, Patrolled);
    builder.area("area_shrine", {11900, 1100, 15900, 3700}, Protected);
    builder.area("area_shrine_farbank", {-25800, -3500, -23200, -1500}, Protected);
    builder.area("area_hulk", HULK, Protected);
    builder.area("area_stones", SOWING_STONES, Patrolled);
}

}  // namespace

// The order is part of the map: it numbers the props and doors, and later steps keep clear of what earlier ones built.
MapLayout layout() {
    // Hands over the furniture function itself, to be called with a building's name and room.
    Builder builder{ID, BOUNDS, SPAWN, buildings::furniture};

    add_land(builder);
    add_roads(builder);
    add_streets(builder);
    add_yard_grounds(builder);
    add_decks(builder);
    add_fields(builder);
    add_river_and_bay(builder);
    add_waterfront_landmarks(builder);

    add_town_wall(builder);
    add_keep_wall(builder);
    add_towers(builder);

    add_moneyers_square(builder);
    add_bridgefoot_square(builder);
    add_buildings(builder);
    add_street_lanterns(builder);
    add_work_yards(builder);
    add_paddock(builder);
    add_herb_garden(builder);
    add_keep_yard(builder);
    add_harbour(builder);
    add_mill_wheels(builder);
    add_areas(builder);

    // From here on most steps fill open land and test for roads and obstacles, so everything above
    // has to be in place.
    add_graveyard(builder);
    add_delvings(builder);
    add_quarry(builder);
    add_sowing_stones(builder);
    add_fallowfield(builder);
    add_boundary_marks(builder);
    add_hedges(builder);
    add_orchards(builder);
    add_forest(builder);
    add_herbs(builder);

    // finish() takes the builder as an rvalue, so nothing may use it afterwards.
    return std::move(builder).finish();
}

}  // namespace ithmoor::world::map::kingsford
