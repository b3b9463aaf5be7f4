/*
 * Builds dictionaries and arrays for scripts from the world library's own map data. load and
 * solids start from the layout of a whole map, parts from the shapes of a single prop or piece.
 * Each call looks its id up afresh, and a failed lookup ends in an empty value instead of an
 * error.
 */
#include "godot_client/ithmoor_maps.h"

#include <cstdint>
#include <optional>

#include "base/numeric.h"
#include "engine/array.h"
#include "godot_client/map_dictionary.h"
#include "godot_client/put.h"
#include "godot_client/scene_values.h"
#include "world/map/catalogue.h"
#include "world/map/solid.h"

namespace ithmoor::godot_client {
namespace {

namespace solid = world::map::solid;

using engine::Array;
using engine::Dictionary;
using map::put;

Dictionary load(std::string_view id) {
    const std::optional<protocol::MapLayout> layout = world::map::by_id(id);
    return layout ? map::to_godot(*layout) : Dictionary();
}

Dictionary solid_entry(const protocol::Obstacle& obstacle) {
    Dictionary entry;
    put(entry, "rect", to_rect2(obstacle.rect));
    put(entry, "kind", obstacle.kind);
    put(entry, "stand", client::scene_length(obstacle.height));
    return entry;
}

Array solids(std::string_view id) {
    const std::optional<protocol::MapLayout> layout = world::map::by_id(id);
    return layout ? Array::from(layout->obstacles, solid_entry) : Array();
}

/// Unlike a map's lengths, these keep double precision.
Dictionary part_entry(const solid::Part& part) {
    // The division is done in double, so a part 125 cm wide gives exactly 1.25.
    constexpr double cm_per_metre = client::CM_PER_METRE;
    Dictionary entry;
    put(entry, "shape", part.shape);
    put(entry, "x", part.dx / cm_per_metre);
    put(entry, "z", part.dz / cm_per_metre);
    put(entry, "w", part.w / cm_per_metre);
    put(entry, "d", part.d / cm_per_metre);
    return entry;
}

// A piece is looked up by its id directly. A prop's id must first name a PropKind, because
// prop_parts takes the kind; an id that names none gives no parts.
solid::Parts find_parts(std::string_view id, bool is_prop, std::uint8_t variant) {
    if (!is_prop) return solid::piece_parts(id, variant).value_or(solid::Parts());
    const std::optional<protocol::PropKind> kind = solid::prop_kind(id);
    return kind ? solid::prop_parts(*kind, variant) : solid::Parts();
}

Array parts(std::string_view id, bool is_prop, std::int64_t variant) {
    // Scripts pass a 64-bit number but a variant is a byte: 300 becomes 255 and -1 becomes 0,
    // where a plain cast would give 44 and 255.
    return Array::from(find_parts(id, is_prop, saturate<std::uint8_t>(variant)), part_entry);
}

std::string_view place_name(std::string_view id, bool pt_br) {
    using world::map::Language;
    return world::map::place_name(id, pt_br ? Language::Portuguese : Language::English).value_or("");
}

}  // namespace

void IthmoorMaps::bind(engine::Binder<IthmoorMaps> maps) {
    maps.method<&load>("load", {"id"});
    maps.method<&solids>("solids", {"id"});
    maps.method<&parts>("parts", {"id", "is_prop", "variant"});
    maps.method<&place_name>("place_name", {"id", "pt_br"});
}

}  // namespace ithmoor::godot_client
