/*
 * Builds the reference body from coarse tubes, a revolved trunk and ellipsoid feet, each tied to
 * the bones that carry it. bare_body gathers the pieces, going through both sides with the same
 * functions. on_arm, trunk_point and foot are shared with the makers of clothes and gear, so what
 * these place follows the same surface as the body itself.
 */
#include "kit_generator/bare_body.h"

#include <cmath>
#include <functional>

#include "kit_generator/hands.h"
#include "kit_generator/solids.h"
#include "toon/body/fit.h"
#include "toon/body/torso.h"
#include "toon/geometry/revolve.h"
#include "toon/math/scalar.h"

// Of this body only the hands are ever drawn. The animator measures the forearms and the back, to keep gear clear.

namespace ithmoor::toon::kit_generator {
namespace {

constexpr int SEGMENTS = 8;

// The tube hangs down from its origin, so callers place it at the upper joint. It is built before
// this returns, so radius_of may refer to the caller's locals.
Model limb(float length, int steps, std::function<float(float)> radius_of) {
    const geo::TubeSpec spec{.length = length, .steps = steps, .segments = SEGMENTS, .radius_of = std::move(radius_of)};
    return painted(geo::tube(spec), SKIN);
}

Piece torso(const Dims& dims) {
    Geo trunk = geo::revolve(geo::with_splits(Torso::control_points(dims), geo::plain),
                             {.segments = SEGMENTS, .scale_z = dims.depth});
    // trunk_point repeats these steps for a single point: profile radius, depth scaling, then the
    // bulge. Change both together, or straps and clothes will leave the skin.
    for (V3& position : trunk.positions) position = bulged(dims, position);
    return skinned_piece("torso", painted(trunk, SKIN), Bone::Body);
}

Piece neck(const Dims& dims) {
    const float top = dims.neck_y + 0.03f;
    // The length runs from top to 0.02 below the shoulders, so the tube's lower end is sunk into
    // the trunk.
    const Model tube = limb(top - (dims.shoulder_y - 0.02f), 1, [&](float t) { return dims.neck_r * (1 + 0.15f * t); });
    return skinned_piece("neck", placed(tube, {.origin = {0, top, 0.004f}}), Bone::Body);
}

Piece arm(const Mannequin& mannequin, const Side& side) {
    const Dims& dims = mannequin.dims;
    const Model upper_arm = limb(dims.upper_arm_len, 1, std::bind_front(&Dims::upper_arm_radius, dims));
    // The forearm stops 0.015 short of its full length. Its second step samples the radius between
    // the ends too, where the other limbs run straight from end to end.
    const Model forearm = limb(dims.forearm_len - 0.015f, 2, std::bind_front(&Dims::forearm_radius, dims));
    Piece piece{.name = side.named("arm")};
    // Each half goes in under its own bone, so the arm is one piece but bends at the elbow.
    append(piece, on_arm(mannequin, upper_arm, side, side.arm), side.arm);
    append(piece, on_arm(mannequin, forearm, side, side.elbow), side.elbow);
    return piece;
}

Piece leg(const Mannequin& mannequin, const Side& side) {
    const Dims& dims = mannequin.dims;
    const Model thigh = limb(dims.thigh_len, 1, std::bind_front(&Dims::thigh_radius, dims));
    const Model shin = limb(dims.shin_len - 0.01f, 1, std::bind_front(&Dims::shin_radius, dims));
    Piece piece{.name = side.named("leg")};
    append(piece, placed(thigh, {.origin = mannequin.joints[side.leg]}), side.leg);
    append(piece, placed(shin, {.origin = mannequin.joints[side.knee]}), side.knee);
    return piece;
}

}  // namespace

Model on_arm(const Mannequin& mannequin, const Model& right, const Side& side, Bone bone) {
    // Mirroring comes first, because the joint already belongs to the right side of the body and
    // must not be mirrored again.
    Model model = placed(on_side(right, side), {.origin = mannequin.joints[bone]});
    // The splay depends on the height in the figure's space, so it can only be added once the
    // model is in place.
    for (V3& position : model.positions) position += reference_arm_offset(mannequin.dims, side, position.y);
    return model;
}

V3 trunk_point(const Dims& dims, float y, float azimuth, float ease) {
    // The ease joins the radius before the depth scaling, so it grows the front less than the
    // flanks where depth is below 1. With radius 0.15, ease 0.01 and depth 0.8, the flank lies at
    // 0.16 and the front at 0.128, before the bulge.
    const float radius = geo::radius_at(Torso::control_points(dims), y) + ease;
    // Azimuth 0 is the front, at negative z, and a quarter turn leads to positive x.
    return bulged(dims, {radius * std::sin(azimuth), y, -radius * dims.depth * std::cos(azimuth)});
}

Model foot(const Mannequin& mannequin, const Side& side, Material material, float ease) {
    const Dims& dims = mannequin.dims;
    // Taking off ankle_y cancels the height of a joint that sits at the ankle, which leaves the
    // centre 0.03 above the ground.
    const V3 centre = mannequin.joints[side.foot] + V3{0.004f * side.sign, 0.03f - dims.ankle_y, -0.044f};
    // At stoutness 0 the half width is 0.9 * 0.056 = 0.0504. The ease is added afterwards, equally
    // on all three axes.
    const V3 half_size{0.9f * (0.056f + 0.016f * dims.stoutness), 0.034f, 0.95f * (0.125f + 0.014f * dims.stoutness)};
    return ellipsoid(material, centre, half_size + V3::all(ease), 6, 3);
}

Item bare_body(const Mannequin& mannequin) {
    Item body{"body", {torso(mannequin.dims), neck(mannequin.dims)}};
    for (const Side& side : SIDES) {
        body.pieces.push_back(arm(mannequin, side));
        body.pieces.push_back(bare_hand(mannequin, side));
        body.pieces.push_back(leg(mannequin, side));
        body.pieces.push_back(skinned_piece(side.named("foot"), foot(mannequin, side, SKIN, 0), side.foot));
    }
    return body;
}

}  // namespace ithmoor::toon::kit_generator
