#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/binder.h"
#include "engine/dictionary.h"
#include "engine/scene.h"
#include "toon/dress/prefetch.h"

namespace ithmoor::godot_client {

/// Turns a look dictionary and a role into meshes, and keeps them for whoever asks for the same again.
///
/// A script takes a distant character from `far_only`, which sets the nearer levels preparing in the background, and
/// moves on to `mid_body` or `build` once `upgrade_ready` says that this is cheap. Asking sooner only takes longer.
class IthmoorToon : public engine::RefCounted {
public:
    static constexpr std::string_view NAME = "IthmoorToon";

    static void bind(engine::Binder<IthmoorToon> toon);

    IthmoorToon();

    /// These two hold for every builder and rig of the process. The detail is 0, 1 or 2; life is on above 0.
    void set_detail(std::int64_t level);
    void set_life(std::int64_t level);

    /// The near level: "body", "ink", "skin", "scale", "height", "tris" and "key".
    [[nodiscard]] engine::Dictionary build(const engine::Dictionary& look, std::string_view role);

    /// The far level by itself: "body", "skin", "scale", "height" and "key".
    [[nodiscard]] engine::Dictionary far_only(const engine::Dictionary& look, std::string_view role);

    /// The other levels of a character, which is built first if need be: the mid "body" and "ink", and the far body.
    [[nodiscard]] engine::Dictionary mid_body(const engine::Dictionary& look, std::string_view role);
    [[nodiscard]] engine::ArrayMesh far_body(const engine::Dictionary& look, std::string_view role);

    /// Whether the near figure, or from level 1 on the mid one, is cached or prepared. It may never become true.
    [[nodiscard]] bool upgrade_ready(const engine::Dictionary& look, std::string_view role, std::int64_t level) const;

    /// How many characters are cached at the near level.
    [[nodiscard]] std::int64_t cached() const;

private:
    struct Mesh {
        explicit Mesh(const toon::Buf& buf);

        engine::ArrayMesh object;
        std::int32_t triangles;
    };

    /// What each cache keeps of a character.
    struct Character {
        Character(const toon::Figure& figure, std::string_view key_text);

        Mesh body;
        engine::Skin skin;
        float scale;
        float height;
        engine::String key;
    };

    struct MidMeshes {
        Mesh body;
        Mesh ink;
    };

    struct Built : Character {
        Mesh ink;
        std::optional<MidMeshes> mid;
        std::optional<Mesh> far;
    };

    using FarBuilt = Character;

    Built& near_entry(const toon::Order& order);
    const FarBuilt& far_entry(const toon::Order& order);
    /// For the near or the mid level.
    [[nodiscard]] bool is_cached(const std::string& key, toon::Level level) const;
    [[nodiscard]] toon::Figure figure_for(const toon::Order& order, toon::Level level);

    std::unordered_map<std::string, Built> near_cache_;
    std::unordered_map<std::string, FarBuilt> far_cache_;
    toon::Prefetch prefetch_;
};

}  // namespace ithmoor::godot_client
