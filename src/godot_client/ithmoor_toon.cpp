/*
 * Dresses characters into engine meshes at three levels and caches them by the key of an order,
 * which joins the look, the role and the current settings. near_cache_ holds the near meshes and,
 * once asked for, the mid and far ones of the same character; far_cache_ holds far figures built
 * by themselves. A miss in the far cache can set prefetch_ to work, and figure_for later takes
 * what is prepared or does the work on the spot.
 */
#include "godot_client/ithmoor_toon.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "base/numeric.h"
#include "godot_client/look_reader.h"
#include "godot_client/put.h"
#include "godot_client/toon_meshes.h"
#include "godot_client/toon_settings.h"

namespace ithmoor::godot_client {
namespace {

using engine::Dictionary;
using toon::Level;

/// From this size on, a cache drops its unused entries before it takes another. It grows if there are none.
constexpr std::size_t FULL_CACHE = 64;

/// An entry is unused while its body has no more references than this: the cache's own and one other.
constexpr std::int64_t UNUSED_REFERENCES = 2;

// Runs before an insertion, so the new entry is no candidate itself. With 63 entries nothing
// happens; with 64, each entry whose body has 2 references or fewer goes. The mid and far meshes
// of a near entry go with it, as the test looks at the near body alone.
template <class Cache>
void make_room(Cache& cache) {
    if (cache.size() < FULL_CACHE) return;
    std::erase_if(cache,
                  [](const auto& entry) { return entry.second.body.object.reference_count() <= UNUSED_REFERENCES; });
}

// The settings are read at this moment, so an order made after set_detail or set_life carries the
// new ones.
toon::Order order_of(const Dictionary& look, std::string_view role) {
    return {look::from_dict(look, role), toon_settings::current()};
}

}  // namespace

void IthmoorToon::bind(engine::Binder<IthmoorToon> toon) {
    toon.method<&IthmoorToon::set_detail>("set_detail", {"level"});
    toon.method<&IthmoorToon::set_life>("set_life", {"level"});
    toon.method<&IthmoorToon::build>("build", {"look", "role"});
    toon.method<&IthmoorToon::far_only>("far_only", {"look", "role"});
    toon.method<&IthmoorToon::mid_body>("mid_body", {"look", "role"});
    toon.method<&IthmoorToon::far_body>("far_body", {"look", "role"});
    toon.method<&IthmoorToon::upgrade_ready>("upgrade_ready", {"look", "role", "level"});
    toon.method<&IthmoorToon::cached>("cached");
}

IthmoorToon::IthmoorToon() {
    // Not fatal, since figure_for dresses whatever was not prepared.
    if (!prefetch_.start()) engine::log_warning("toon: no prefetch thread");
}

void IthmoorToon::set_detail(std::int64_t level) {
    // The clamp keeps the index inside the three details: 5 acts as 2 and -1 as 0.
    toon_settings::set_detail(enum_values<toon::Detail>[std::clamp<std::int64_t>(level, 0, 2)]);
}

void IthmoorToon::set_life(std::int64_t level) { toon_settings::set_life(level > 0); }

Dictionary IthmoorToon::build(const Dictionary& look, std::string_view role) {
    const Built& built = near_entry(order_of(look, role));
    // Five counts in a fixed order: near body, near ink, mid body, mid ink, far body. A level not
    // built yet counts 0, so a character with just its near level ends in three zeros.
    const std::array triangles{built.body.triangles, built.ink.triangles, built.mid ? built.mid->body.triangles : 0,
                               built.mid ? built.mid->ink.triangles : 0, built.far ? built.far->triangles : 0};
    Dictionary result;
    map::put(result, "body", built.body.object);
    map::put(result, "ink", built.ink.object);
    map::put(result, "skin", built.skin);
    map::put(result, "scale", built.scale);
    map::put(result, "height", built.height);
    map::put(result, "tris", engine::PackedInt32Array(triangles));
    map::put(result, "key", built.key);
    return result;
}

Dictionary IthmoorToon::far_only(const Dictionary& look, std::string_view role) {
    const FarBuilt& built = far_entry(order_of(look, role));
    Dictionary result;
    map::put(result, "body", built.body.object);
    map::put(result, "skin", built.skin);
    map::put(result, "scale", built.scale);
    map::put(result, "height", built.height);
    map::put(result, "key", built.key);
    return result;
}

Dictionary IthmoorToon::mid_body(const Dictionary& look, std::string_view role) {
    const toon::Order order = order_of(look, role);
    // near_entry builds the near level if it is missing, so a mid level never exists without one.
    // The reference stays valid below, as nothing there changes the cache.
    std::optional<MidMeshes>& mid = near_entry(order).mid;
    if (!mid) {
        const toon::Figure figure = figure_for(order, Level::Mid);
        mid = {Mesh(figure.body), Mesh(figure.ink)};
    }
    Dictionary result;
    map::put(result, "body", mid->body.object);
    map::put(result, "ink", mid->ink.object);
    return result;
}

engine::ArrayMesh IthmoorToon::far_body(const Dictionary& look, std::string_view role) {
    const toon::Order order = order_of(look, role);
    // Kept in the near entry, apart from far_cache_, so this mesh is not the object that far_only
    // gives.
    std::optional<Mesh>& far = near_entry(order).far;
    if (!far) far = Mesh(order.dress(Level::Far).body);
    return far->object;
}

bool IthmoorToon::upgrade_ready(const Dictionary& look, std::string_view role, std::int64_t level) const {
    const toon::Order order = order_of(look, role);
    const Level wanted = level > 0 ? Level::Mid : Level::Near;
    return is_cached(order.key(), wanted) || prefetch_.is_prepared(order.key(), wanted);
}

std::int64_t IthmoorToon::cached() const { return std::ssize(near_cache_); }

IthmoorToon::Mesh::Mesh(const toon::Buf& buf)
    : object(mesh_of(buf)), triangles(wrap<std::int32_t>(toon::triangle_count(buf.indices))) {}

IthmoorToon::Character::Character(const toon::Figure& figure, std::string_view key_text)
    : body(figure.body),
      skin(skin_of(figure.skel.rests)),
      scale(figure.dims.scale),
      height(figure.height()),
      key(key_text) {}

// The reference holds until a later miss drops the entry; growth alone does not move the elements
// of an unordered_map.
IthmoorToon::Built& IthmoorToon::near_entry(const toon::Order& order) {
    if (const auto found = near_cache_.find(order.key()); found != near_cache_.end()) return found->second;
    make_room(near_cache_);
    const toon::Figure figure = figure_for(order, Level::Near);
    return near_cache_.emplace(order.key(), Built{Character(figure, order.key()), Mesh(figure.ink)}).first->second;
}

const IthmoorToon::FarBuilt& IthmoorToon::far_entry(const toon::Order& order) {
    if (const auto found = far_cache_.find(order.key()); found != far_cache_.end()) return found->second;
    make_room(far_cache_);
    const toon::Figure figure = order.dress(Level::Far);
    // Reached on a miss only, so a far character that is already cached sends no new request. A
    // cached mid level implies a near one, which leaves nothing to prepare.
    if (!is_cached(order.key(), Level::Mid)) prefetch_.request(order);
    return far_cache_.try_emplace(order.key(), figure, order.key()).first->second;
}

bool IthmoorToon::is_cached(const std::string& key, Level level) const {
    const auto found = near_cache_.find(key);
    // The near level exists whenever the entry does, the mid one once mid_body has filled it.
    return found != near_cache_.end() && (level == Level::Near || found->second.mid);
}

toon::Figure IthmoorToon::figure_for(const toon::Order& order, Level level) {
    std::optional<toon::Figure> prepared = prefetch_.prepared_of(order.key(), level);
    // Without a prepared figure the caller waits while it is dressed here, the delay that
    // upgrade_ready lets a script avoid.
    return prepared ? std::move(*prepared) : order.dress(level);
}

}  // namespace ithmoor::godot_client
