/*
 * Builds the nested dictionary from which scripts draw a map. `to_godot` looks up our own town of
 * the layout's name and makes one `floors::Landmarks`, then hands these to the helpers that need
 * them; the simpler helpers turn one record into one entry and are mapped over a list by
 * `Array::from`. Scripts read by the key names and by the order inside a piece row, so a change to
 * either must be made in the scripts too. Nothing is kept between calls.
 */
#include "godot_client/map_dictionary.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "base/numeric.h"
#include "client/floor_frames.h"
#include "engine/array.h"
#include "godot_client/ithmoor_terrain.h"
#include "godot_client/put.h"
#include "godot_client/scene_values.h"
#include "world/floors.h"
#include "world/map/catalogue.h"
#include "world/storeys.h"

namespace ithmoor::godot_client::map {
namespace {

namespace floors = world::floors;
namespace market = world::map::market;
namespace yards = world::map::yards;

using client::scene_length;
using client::map::storeys_height;
using engine::Array;
using engine::Dictionary;
using protocol::MapLayout;
using protocol::Obstacle;
using protocol::ObstacleKind;

// Already in metres, so it must not go through `scene_length`. It serves obstacles without a label
// and those whose label gives no other height.
constexpr float PLAIN_WALL_HEIGHT = 2.5f;

/// Props and stairs are drawn from their own lists, not from what blocks of them.
bool is_drawn(const Obstacle& obstacle) {
    return obstacle.kind != ObstacleKind::Prop && !(obstacle.label && obstacle.label->starts_with("stair_"));
}

/// Not the obstacle's own height, which says where a body can stand.
float drawn_height(const world::map::Town* known, const floors::Landmarks& landmarks, const Obstacle& obstacle) {
    // Tested first, so water lies flat even if it has a label.
    if (obstacle.kind == ObstacleKind::Water) return 0;
    if (!obstacle.label) return PLAIN_WALL_HEIGHT;
    if (const protocol::Landmark* building = landmarks.find(*obstacle.label)) {
        return scene_length(building->height);
    }
    // The wall's height comes from our own town, not from the layout. If the town is unknown or
    // states no height, the wall is drawn as a plain one.
    const bool is_town_wall = known != nullptr && known->town_wall_height && obstacle.label == "town_wall";
    return is_town_wall ? scene_length(*known->town_wall_height) : PLAIN_WALL_HEIGHT;
}

Array obstacle_entries(const MapLayout& layout, const world::map::Town* known, const floors::Landmarks& landmarks) {
    Array entries;
    for (const Obstacle& obstacle : layout.obstacles) {
        if (!is_drawn(obstacle)) continue;
        Dictionary entry;
        put(entry, "rect", to_rect2(obstacle.rect));
        put(entry, "kind", obstacle.kind);
        put(entry, "height", drawn_height(known, landmarks, obstacle));
        // Set even without a label, so scripts find the key in every entry; an empty text stands
        // for none.
        put(entry, "label", obstacle.label.value_or(""));
        entries.push_back(entry);
    }
    return entries;
}

Array piece_row(const market::Piece& piece) {
    // Scripts read this by position: name 0, variant 1, x 2, y 3, rot 4, w 5, d 6. A new value
    // belongs at the end, to keep these places.
    return Array::of({piece.name, piece.variant, piece.x, piece.y, piece.rot, piece.w, piece.d});
}

Array piece_rows(const world::map::Scenery& scenery) {
    const std::span<const std::span<const market::Piece>> lists = scenery.pieces();
    // Counting first lets the array be sized once and filled by place. `index` runs on across the
    // lists: lists of 3 and 2 pieces make 5 rows, and the second list starts at row 3.
    std::size_t count = 0;
    for (const std::span<const market::Piece> pieces : lists) count += pieces.size();
    Array rows;
    rows.resize(count);
    std::size_t index = 0;
    for (const std::span<const market::Piece> pieces : lists) {
        for (const market::Piece& piece : pieces) rows.set(index++, piece_row(piece));
    }
    return rows;
}

// The corners do not go through `scene_length`, unlike the protocol's rects: x0 = 2 and x1 = 5
// give a position of 2 and a width of 3.
Dictionary yard_entry(const yards::Yard& yard) {
    Dictionary entry;
    put(entry, "kit", yard.kind);
    put(entry, "rect",
        engine::Rect2{.position = to_vector2(yard.x0, yard.y0),
                      .size = to_vector2(yard.x1 - yard.x0, yard.y1 - yard.y0)});
    put(entry, "fence", yard.fence);
    put(entry, "gate", index_of(yard.gate));
    return entry;
}

Dictionary area_entry(const protocol::Area& area) {
    Dictionary entry;
    put(entry, "rect", to_rect2(area.rect));
    put(entry, "kind", area.kind);
    put(entry, "label", area.label);
    return entry;
}

Dictionary landmark_entry(const protocol::Landmark& landmark) {
    Dictionary entry;
    put(entry, "id", landmark.name);
    put(entry, "rect", to_rect2(landmark.rect));
    put(entry, "height", scene_length(landmark.height));
    put(entry, "door", landmark.door);
    return entry;
}

Dictionary door_entry(const protocol::Door& door) {
    Dictionary entry;
    put(entry, "building", door.building);
    put(entry, "rect", to_rect2(door.rect));
    put(entry, "side", door.side);
    put(entry, "open", door.open.get());
    put(entry, "locked", door.locked);
    return entry;
}

Dictionary surface_entry(const protocol::Surface& surface) {
    Dictionary entry;
    put(entry, "rect", to_rect2(surface.rect));
    put(entry, "kind", surface.kind);
    return entry;
}

// A prop lands in exactly one of the two: level 0 in `on_ground`, any other level in `on_floors`.
struct PropEntries {
    Array on_ground;
    Array on_floors;
};

/// Goes by the layout's own floors, because the frames may be those of another map.
PropEntries prop_entries(const MapLayout& layout, const floors::Landmarks& landmarks) {
    const std::vector<floors::Storey> storeys = floors::storeys_of(landmarks, layout);
    PropEntries entries;
    for (std::size_t index = 0; index < layout.props.size(); ++index) {
        const protocol::Prop& prop = layout.props[index];
        // Null if the prop stands on no upper storey, which counts as level 0 below.
        const floors::Storey* storey = floors::upper_storey_at(layout.bounds, storeys, {prop.x, prop.y});
        const std::int32_t level = storey != nullptr ? storey->level : 0;
        const protocol::Pos plan = floors::plan(storey, {prop.x, prop.y});
        Dictionary entry;
        // The position in `layout.props`, so either array alone can have gaps: if prop 1 of three
        // is upstairs, `on_ground` holds 0 and 2.
        put(entry, "index", index);
        put(entry, "kind", prop.kind);
        put(entry, "pos", to_vector3(client::map::in_scene({plan.x, plan.y, level})));
        put(entry, "rot", prop.rot);
        put(entry, "variant", prop.variant);
        put(entry, "level", level);
        (level == 0 ? entries.on_ground : entries.on_floors).push_back(entry);
    }
    return entries;
}

Array floor_entries(const MapLayout& layout, const floors::Landmarks& landmarks) {
    Array entries;
    for (const protocol::Floor& floor : layout.floors) {
        const std::optional<floors::Storey> storey = floors::storey_of(landmarks, floor);
        // A floor that yields no storey is left out, so the result must not be matched with
        // `layout.floors` by position.
        if (!storey) continue;
        const protocol::Rect room = floors::room_of(*storey);
        Dictionary entry;
        put(entry, "building", floor.building);
        put(entry, "level", floor.level);
        // Undoes the floor's offset: with dx = 5000 the room moves by -5000, back over its
        // building. `wrapping_sub` keeps the negation defined for the lowest integer too.
        put(entry, "room", to_rect2(floors::shifted(room, wrapping_sub(0, floor.dx), wrapping_sub(0, floor.dy))));
        put(entry, "height", storeys_height(floor.level));
        entries.push_back(entry);
    }
    return entries;
}

Dictionary stair_entry(const protocol::Stair& stair) {
    Dictionary entry;
    put(entry, "building", stair.building);
    put(entry, "level", stair.level);
    put(entry, "to", stair.to);
    put(entry, "rect", to_rect2(stair.rect));
    put(entry, "climb", stair.side);
    // The height climbed, not the height reached: from level 1 to level 2 it is that of one
    // storey. A stair that leads down passes a negative count.
    put(entry, "rise", storeys_height(wrapping_sub(stair.to, stair.level)));
    return entry;
}

}  // namespace

Dictionary to_godot(const MapLayout& layout) {
    // A server's layout of one of our towns is shown with that town's scenery.
    const world::map::Town* known = world::map::town(layout.name);
    const floors::Landmarks landmarks(layout);
    Dictionary town;
    put(town, "id", layout.name);
    put(town, "terrain", engine::instantiate<IthmoorTerrain>(world::terrain::Terrain(layout)));
    put(town, "bounds", to_rect2(layout.bounds));
    put(town, "spawn", to_vector3(client::map::ground(layout.spawn)));
    put(town, "obstacles", obstacle_entries(layout, known, landmarks));
    // Both keys are absent for an unknown town or one without scenery, so scripts must check for
    // them.
    if (known != nullptr && known->scenery) {
        put(town, "market", piece_rows(*known->scenery));
        put(town, "yards", Array::from(known->scenery->yards(), yard_entry));
    }
    put(town, "areas", Array::from(layout.areas, area_entry));
    put(town, "landmarks", Array::from(layout.landmarks, landmark_entry));
    put(town, "doors", Array::from(layout.doors, door_entry));
    put(town, "surfaces", Array::from(layout.surfaces, surface_entry));
    const PropEntries props = prop_entries(layout, landmarks);
    put(town, "props", props.on_ground);
    put(town, "floor_props", props.on_floors);
    put(town, "floors", floor_entries(layout, landmarks));
    put(town, "stairs", Array::from(layout.stairs, stair_entry));
    return town;
}

}  // namespace ithmoor::godot_client::map
