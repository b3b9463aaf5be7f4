/*
 * Declares the steps that build the map, each of which works on the Builder it is given and
 * returns nothing, so what one step leaves behind reaches the next through that builder. Order
 * therefore matters wherever a step reads the builder back.
 */
#pragma once

#include "world/map/builder.h"

// The steps that layout.cpp takes, by the file that holds them.

namespace ithmoor::world::map::kingsford {

// ground.cpp
void add_land(Builder& builder);
void add_roads(Builder& builder);
void add_streets(Builder& builder);
void add_yard_grounds(Builder& builder);
void add_decks(Builder& builder);
void add_fields(Builder& builder);
void add_river_and_bay(Builder& builder);
void add_waterfront_landmarks(Builder& builder);

// fortifications.cpp
void add_town_wall(Builder& builder);
void add_keep_wall(Builder& builder);
void add_towers(Builder& builder);

// town.cpp
void add_moneyers_square(Builder& builder);
void add_bridgefoot_square(Builder& builder);
void add_buildings(Builder& builder);
// Needs the buildings in place, since it derives the door aprons from the landmarks present when
// it is called.
void add_street_lanterns(Builder& builder);
void add_work_yards(Builder& builder);
void add_paddock(Builder& builder);
void add_herb_garden(Builder& builder);
void add_keep_yard(Builder& builder);
// Reads the landmarks for its aprons too, so it also belongs after add_buildings.
void add_harbour(Builder& builder);
void add_mill_wheels(Builder& builder);

// countryside.cpp
void add_graveyard(Builder& builder);
void add_delvings(Builder& builder);
void add_quarry(Builder& builder);
void add_sowing_stones(Builder& builder);
void add_fallowfield(Builder& builder);
void add_boundary_marks(Builder& builder);
void add_hedges(Builder& builder);
void add_orchards(Builder& builder);
void add_forest(Builder& builder);
void add_herbs(Builder& builder);

}  // namespace ithmoor::world::map::kingsford
