#pragma once

#include <string_view>
#include <utility>

#include "engine/binder.h"
#include "world/terrain.h"

namespace ithmoor::godot_client {

/// A map's hills, at the heights that movement uses. Every map dictionary carries one; one that a script makes itself
/// is flat. Coordinates and heights are metres.
class IthmoorTerrain : public engine::RefCounted {
public:
    static constexpr std::string_view NAME = "IthmoorTerrain";

    static void bind(engine::Binder<IthmoorTerrain> terrain);

    IthmoorTerrain() = default;
    explicit IthmoorTerrain(world::terrain::Terrain terrain) : terrain_(std::move(terrain)) {}

private:
    [[nodiscard]] double height(double x, double z) const { return terrain_.height(x, z); }

    /// The height, the slope along x and the slope along z.
    [[nodiscard]] engine::Vector3 sample(double x, double z) const;

    [[nodiscard]] bool enabled() const { return terrain_.enabled(); }

    world::terrain::Terrain terrain_;
};

}  // namespace ithmoor::godot_client
