/*
 * Hands scripts the heights and slopes of a wrapped Terrain.
 */
#include "godot_client/ithmoor_terrain.h"

namespace ithmoor::godot_client {

void IthmoorTerrain::bind(engine::Binder<IthmoorTerrain> terrain) {
    terrain.method<&IthmoorTerrain::height>("height", {"x", "z"});
    terrain.method<&IthmoorTerrain::sample>("sample", {"x", "z"});
    terrain.method<&IthmoorTerrain::enabled>("enabled");
}

// Narrows to float for the Vector3, while height returns the full double, so the two can differ
// slightly at the same point.
engine::Vector3 IthmoorTerrain::sample(double x, double z) const {
    const auto [height, slope_x, slope_z] = terrain_.sample(x, z);
    return {static_cast<float>(height), static_cast<float>(slope_x), static_cast<float>(slope_z)};
}

}  // namespace ithmoor::godot_client
