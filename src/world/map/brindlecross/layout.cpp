/*
 * Runs the map's build steps in one fixed sequence on a single Builder and returns the finished
 * layout. The Builder carries the state between steps: a step adds to it, and a later one can look
 * up what is already there. Ground comes first, then walls and buildings, then the areas, street
 * furniture and countryside, and upper floors at the end.
 */
#include "world/map/brindlecross/layout.h"

#include "world/map/brindlecross/furniture.h"
#include "world/map/brindlecross/sites.h"
#include "world/map/brindlecross/steps.h"

namespace ithmoor::world::map::brindlecross {
namespace {

constexpr Pos SPAWN{0, 2600};

// Reads the shrine from the builder, so the step that places that landmark must run before
// add_areas. With no such landmark the margin goes around a default Rect rather than through a
// null pointer.
Rect shrine_grounds(const Builder& builder) {
    constexpr Cm MARGIN = 200;
    const Landmark* shrine = builder.landmark("shrine");
    return grown(shrine != nullptr ? shrine->rect : Rect{}, MARGIN);
}

void add_areas(Builder& builder) {
    using enum AreaKind;
    builder.area("area_wilds", BOUNDS, Contested);
    builder.area("area_commons", COMMONS, Patrolled);
    builder.area("area_margin", FOREST_MARGIN, Patrolled);
    builder.area("area_larkfield", LARKFIELD, Patrolled);
    builder.area("area_watch", {-15000, -12500, 15000, 12500}, Patrolled);
    builder.area("area_shrine", shrine_grounds(builder), Protected);
    builder.area("area_ring", ORRENS_RING, Patrolled);
}

}  // namespace

// The order is part of the map: it numbers the props and doors, and later steps keep clear of what earlier ones built.
MapLayout layout() {
    Builder builder{ID, BOUNDS, SPAWN, furniture};

    add_land(builder);
    add_roads(builder);
    add_clearings(builder);
    add_paving(builder);
    add_river_and_lake(builder);
    add_bridge(builder);

    add_town_wall(builder);
    add_towers(builder);
    add_buildings(builder);
    add_windmill(builder);
    add_lots(builder);
    add_areas(builder);

    add_market_square(builder);
    add_pieces(builder);
    add_street_lanterns(builder);
    add_work_yards(builder);
    add_street_tables(builder);

    add_boundary_marks(builder);
    add_quarry(builder);
    add_mine(builder);
    add_greywell_stones(builder);
    add_orrens_ring(builder);
    add_lumber_camp(builder);
    add_larkfield(builder);
    add_forest(builder);
    add_herbs(builder);

    add_upper_floors(builder);

    // finish() is called on an rvalue, so the builder is given up here and no step may follow.
    return std::move(builder).finish();
}

}  // namespace ithmoor::world::map::brindlecross
