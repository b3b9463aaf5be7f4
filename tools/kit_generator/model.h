#pragma once

#include <string>
#include <vector>

#include "toon/math/transform.h"
#include "toon/mesh/piece.h"

namespace ithmoor::toon::kit_generator {

struct Material {
    Zone zone{};
    Colour colour = WHITE;  ///< A grey in the zones that the wearer tints.

    [[nodiscard]] constexpr Material shaded(float brightness) const { return {zone, colour * brightness}; }

    friend constexpr bool operator==(const Material&, const Material&) = default;
};

inline constexpr Material SKIN{Zone::Skin};
inline constexpr Material MAIN{Zone::Main};
inline constexpr Material TRIM{Zone::Trim};
inline constexpr Material LEATHER{Zone::Leather};
/// #B8BEC4.
inline constexpr Material STEEL{Zone::Metal, {0.4793f, 0.5149f, 0.552f}};

/// Closed solids that are not yet bound to a bone. They may run into each other.
struct Model : Geo {
    std::vector<Zone> zones;

    Index add_vertex(V3 position, const Material& material);
    void turn_inside_out();

    Model& operator+=(const Model& other);
};

[[nodiscard]] inline Model operator+(Model model, const Model& other) { return model += other; }

[[nodiscard]] Model painted(const Geo& geo, const Material& material);

/// Faces outwards even if the place mirrors.
[[nodiscard]] Model placed(Model model, const Place& place);

/// What was modelled for the right side, on either side.
[[nodiscard]] inline Model on_side(const Model& right, const Side& side) {
    return placed(right, {.scale = {side.sign, 1, 1}});
}

/// The place that turns a model's y axis along `direction`.
[[nodiscard]] inline Place along(V3 origin, V3 direction) {
    return {origin, M3::from_unit_vectors(UP, normalised(direction))};
}

/// Adds a model whose vertices all follow one bone.
void append(Piece& piece, const Model& model, Bone bone);

/// A piece that is stretched to the wearer by the bone beneath it.
[[nodiscard]] Piece skinned_piece(std::string name, const Model& model, Bone bone);

/// A piece in the figure's space that belongs to one bone.
[[nodiscard]] Piece rigid_piece(std::string name, const Model& model, Bone bone);

/// A piece that is modelled round its bone's joint.
[[nodiscard]] Piece local_piece(std::string name, const Model& model, Bone bone);

}  // namespace ithmoor::toon::kit_generator
