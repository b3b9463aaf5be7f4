#include "toon/dress/over_clothes.h"

#include <algorithm>
#include <cmath>

#include "base/smoothstep.h"
#include "toon/body/torso.h"
#include "toon/dress/fitted.h"
#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

/// How what is carried lies on the clothes.
struct Carried {
    float ease;        ///< Over the outermost top.
    float kit_room;    ///< From the bare reference trunk to the inner face of the kit's straps.
    float strap_band;  ///< Beyond that room, where a strap gives way to what stands out further, such as a bag, which
                       ///< keeps its place.
    float fade;        ///< Below the shoulders, where the clothes give way to the kit's own path over them.
    float smallest;    ///< From the axis, under which a point is left where it is.
};

constexpr Carried CARRIED{.ease = 0.006f, .kit_room = 0.032f, .strap_band = 0.03f, .fade = 0.08f, .smallest = 1e-4f};

float trunk_weight(const Piece& piece, std::size_t vertex) {
    if (piece.bone) return *piece.bone == Bone::Body ? 1.0f : 0.0f;
    float weight = 0;
    for (std::size_t slot = 0; slot < piece.joints[vertex].size(); ++slot) {
        if (piece.joints[vertex][slot] == Bone::Body) weight += piece.weights[vertex][slot];
    }
    return clamp01(weight);
}

/// From the trunk's axis, which is the y axis.
float level_distance(V3 point) { return std::sqrt(point.x * point.x + point.z * point.z); }

/// How far out an ellipse of these half widths reaches in the level direction of `point`, bulged as the body is.
float reach_of(const Dims& dims, V3 point, float rx, float rz) {
    const float distance = level_distance(point);
    const float across = point.x / distance;
    const float along = point.z / distance;
    const float to_surface = 1 / level_distance({across / rx, 0, along / rz});
    return level_distance(bulged(dims, {across * to_surface, point.y, along * to_surface}));
}

}  // namespace

OverClothes::OverClothes(const wardrobe::Ctx& clothes, const Fit& fit)
    : clothes_(clothes), reference_(fit.ref_dims), reference_trunk_(Torso::control_points(fit.ref_dims)) {}

bool OverClothes::lies_on_clothes(const Piece& piece) {
    return !piece.fitted && !piece.head && !piece.local && !piece.bone && !dress::is_scabbard(piece);
}

V3 OverClothes::lifted(const Piece& piece, std::size_t vertex, V3 point) const {
    const V3 stored = piece.positions[vertex];
    const float distance = level_distance(point);
    const float stored_distance = level_distance(stored);
    // Over the shoulders the kit's straps keep their own path, which the clothes there do not reach.
    const float below_shoulders = smoothstep((clothes_.dims.shoulder_y - point.y) / CARRIED.fade);
    const float weight = trunk_weight(piece, vertex) * below_shoulders;
    if (!(distance > CARRIED.smallest && stored_distance > CARRIED.smallest && weight > 0)) return point;

    const float room = geo::radius_at(reference_trunk_, stored.y) + CARRIED.kit_room;
    const float above_room = stored_distance - reach_of(reference_, stored, room, reference_.depth * room);
    const float on_strap = clamp01(2 - 2 * above_room / CARRIED.strap_band);
    if (!(on_strap > 0)) return point;

    const wardrobe::Girth top = clothes_.surface_at(point.y, CARRIED.ease);
    const float outermost = reach_of(clothes_.dims, point, top.rx, top.rz);
    const float scale = 1 + weight * on_strap * (outermost + above_room - distance) / distance;
    return {point.x * scale, point.y, point.z * scale};
}

}  // namespace ithmoor::toon
