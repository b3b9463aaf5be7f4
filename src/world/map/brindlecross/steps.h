/*
 * Declares the build steps, which share nothing but the Builder passed to them and add their part
 * of the map to it. The grouping here follows the source files, while the order of calls is set by
 * layout().
 */
#pragma once

#include "world/map/builder.h"

// The steps that layout.cpp takes, by the file that holds them.

namespace ithmoor::world::map::brindlecross {

// ground.cpp
void add_land(Builder& builder);
void add_roads(Builder& builder);
void add_clearings(Builder& builder);
void add_paving(Builder& builder);
void add_river_and_lake(Builder& builder);
void add_bridge(Builder& builder);

// buildings.cpp
void add_town_wall(Builder& builder);
void add_towers(Builder& builder);
void add_buildings(Builder& builder);
void add_windmill(Builder& builder);
void add_lots(Builder& builder);
// Grouped with the buildings but called last of the steps, after add_herbs, so it meets a builder
// that already holds the town and the countryside.
void add_upper_floors(Builder& builder);

// town.cpp
void add_market_square(Builder& builder);
void add_pieces(Builder& builder);
void add_street_lanterns(Builder& builder);
void add_work_yards(Builder& builder);
void add_street_tables(Builder& builder);

// countryside.cpp
void add_boundary_marks(Builder& builder);
void add_quarry(Builder& builder);
void add_mine(Builder& builder);
void add_greywell_stones(Builder& builder);
void add_orrens_ring(Builder& builder);
void add_lumber_camp(Builder& builder);
void add_larkfield(Builder& builder);
void add_forest(Builder& builder);
void add_herbs(Builder& builder);

}  // namespace ithmoor::world::map::brindlecross
