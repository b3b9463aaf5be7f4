/*
 * Moves vertices modelled on a frame's reference body onto a character's body. The constructor
 * measures both bodies once and keeps their joints, torso outlines, key heights and the ratios
 * between them, which the rest only reads. `Fit::point` lets each weighted bone place the vertex
 * by its own rule, for torso, arm or plain joint, and blends the results. `Fit::reference_y` takes
 * a height the other way.
 */
#include "toon/body/fit.h"

#include <algorithm>
#include <span>

#include "toon/body/skeleton.h"
#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

// Has to ascend on both bodies, because `between_knots` searches the heights in order.
Fit::KeyHeights key_heights(const Dims& dims) {
    return {dims.hip_y - 0.11f,      dims.hip_y,      dims.hip_y + 0.2f,
            dims.shoulder_y - 0.14f, dims.shoulder_y, dims.neck_y + 0.04f};
}

/// Linear between the knots, for an `x` within the ascending `from`.
float between_knots(std::span<const float> from, std::span<const float> to, float x) {
    std::size_t knot = 1;
    while (knot + 1 < from.size() && x > from[knot]) ++knot;
    // The floor keeps two coinciding knots from dividing by zero.
    return lerp(to[knot - 1], to[knot], (x - from[knot - 1]) / std::max(from[knot] - from[knot - 1], 1e-6f));
}

/// Stretches the spans between the key heights, and shifts what lies beyond them.
float map_height(const Fit::KeyHeights& from, const Fit::KeyHeights& to, float y) {
    if (y <= from.front()) return y + (to.front() - from.front());
    if (y > from.back()) return y + (to.back() - from.back());
    return between_knots(from, to, y);
}

/// `girth_y` is the reference height at which the two torsos' girths are compared.
V3 fit_to_torso(const Fit& fit, V3 position, float girth_y) {
    const Dims& reference = fit.ref_dims;
    const float y = map_height(fit.ref_keys, fit.keys, position.y);
    if (position.y > reference.shoulder_y + 0.012f) {
        return {position.x * fit.neck_scale, y, position.z * fit.neck_scale};
    }

    const float own_radius = fit.torso.radius_at(map_height(fit.ref_keys, fit.keys, girth_y));
    const float ref_radius = std::max(fit.ref_torso.radius_at(girth_y), 0.02f);
    // Both outlines close to a point at the crotch, where their ratio means nothing.
    const float fade_in = clamp01((girth_y - (reference.hip_y - 0.1f)) / 0.04f);
    // With radii in the ratio 1.4, a `girth_y` 0.08 below the hip joints gives a `fade_in` of 0.5
    // and so a spread of 1.2.
    const float spread = 1 + fade_in * (std::clamp(own_radius / ref_radius, 0.6f, 1.8f) - 1);

    // Bulges are taken at the vertex's own height, not at `girth_y`. Dividing by the reference's
    // and multiplying by the character's swaps one body's bulge for the other's.
    const Bulges own = Bulges::at(fit.dims, y);
    const Bulges ref = Bulges::at(reference, position.y);
    return {own.side / ref.side * spread * position.x, y,
            own.depth(position.z) / ref.depth(position.z) * fit.depth_scale * spread * position.z};
}

// Limbs hang straight down at rest, so y runs along the bone and takes the length scale, while x
// and z take the girth scale. A bone whose scales stay 1 is only shifted from joint to joint.
V3 fit_to_bone(const Fit& fit, V3 position, Bone bone) {
    const V3 scale{fit.girth_scale[bone], fit.length_scale[bone], fit.girth_scale[bone]};
    return scale * (position - fit.ref_joints[bone]) + fit.joints[bone];
}

// Straightens the modelled arm first, since `fit_to_bone` scales about a joint that the limb
// should hang straight below. The offset has no y, so heights are untouched.
V3 fit_to_arm(const Fit& fit, V3 position, Bone bone, const Side& side) {
    return fit_to_bone(fit, position - reference_arm_offset(fit.ref_dims, side, position.y), bone);
}

V3 fit_to(const Fit& fit, V3 position, Bone bone) {
    switch (bone) {
        case Bone::Body: return fit_to_torso(fit, position, position.y);
        // What hangs from the hips keeps their girth all the way down.
        case Bone::FlapFront:
        case Bone::FlapBack:
        case Bone::Cloak: return fit_to_torso(fit, position, std::max(position.y, fit.ref_dims.hip_y + 0.02f));
        case Bone::ArmL:
        case Bone::ElbowL:
        case Bone::HandL: return fit_to_arm(fit, position, bone, LEFT);
        case Bone::ArmR:
        case Bone::ElbowR:
        case Bone::HandR: return fit_to_arm(fit, position, bone, RIGHT);
        default: return fit_to_bone(fit, position, bone);
    }
}

}  // namespace

// Members are initialised in the order of their declaration, so `ref_dims` and `dims` must stay
// ahead of all that is computed from them.
Fit::Fit(Frame frame, const Dims& own)
    : ref_dims(reference_dims(frame)),
      dims(own),
      ref_joints(rig::skel(ref_dims, {}).joints()),
      joints(rig::skel(dims, {}).joints()),
      ref_torso(Torso::of(ref_dims, 1)),
      torso(Torso::of(dims, 1)),
      ref_keys(key_heights(ref_dims)),
      keys(key_heights(dims)),
      neck_scale(std::clamp(dims.neck_r / ref_dims.neck_r, 0.6f, 1.8f)),
      depth_scale(dims.depth / ref_dims.depth),
      head_w((dims.head_rx + 0.032f) / (ref_dims.head_rx + 0.049f)),
      head_d((dims.head_rz + 0.032f) / (ref_dims.head_rz + 0.049f)),
      head_h((dims.head_cy + dims.head_ry - 0.205f) / 0.22f),
      head_top(dims.head_cy + dims.head_ry + 0.03f),
      head_z(dims.head_cz) {
    const auto girth = [this](float Dims::*radius) { return std::clamp(dims.*radius / ref_dims.*radius, 0.5f, 2.0f); };
    const auto reach = [this](float Dims::*span) { return std::clamp(dims.*span / ref_dims.*span, 0.6f, 1.6f); };
    girth_scale[Bone::Head] = girth(&Dims::neck_r);
    for (const Side& side : SIDES) {
        girth_scale[side.arm] = girth(&Dims::upper_arm_r);
        girth_scale[side.elbow] = girth(&Dims::forearm_r);
        girth_scale[side.leg] = girth(&Dims::thigh_r);
        girth_scale[side.knee] = girth(&Dims::calf_r);
        length_scale[side.arm] = reach(&Dims::upper_arm_len);
        length_scale[side.elbow] = reach(&Dims::forearm_len);
        length_scale[side.leg] = reach(&Dims::thigh_len);
        length_scale[side.knee] = reach(&Dims::shin_len);
        // One scale for all three axes lets the hand grow with the forearm's girth without
        // changing its shape.
        girth_scale[side.hand] = length_scale[side.hand] = std::clamp(dims.forearm_r / ref_dims.forearm_r, 0.9f, 1.3f);
    }
}

V3 Fit::point(V3 position, const Joints& bones, const Weights& weights) const {
    V3 fitted;
    for (std::size_t slot = 0; slot < bones.size(); ++slot) {
        if (weights[slot] > 0) fitted += weights[slot] * fit_to(*this, position, bones[slot]);
    }
    // Nothing divides by the sum of the weights, so they must add up to 1: a sum of 0.5 would draw
    // the vertex halfway to the origin.
    return fitted;
}

float Fit::reference_y(Bone bone, float y) const {
    // Swapping the two sets of key heights inverts `map_height`. The line below undoes the y of
    // `fit_to_bone`.
    if (bone == Bone::Body) return map_height(keys, ref_keys, y);
    return (y - joints[bone].y) / length_scale[bone] + ref_joints[bone].y;
}

V3 reference_arm_offset(const Dims& reference, const Side& side, float y) {
    const float shoulder = reference.shoulder_y;
    const float elbow = shoulder - Dims::SHOULDER_DROP - reference.upper_arm_len;
    const float wrist = elbow - reference.forearm_len;
    const std::array heights{wrist, wrist + 0.025f, elbow - 0.15f,    elbow - 0.06f,
                             elbow, elbow + 0.05f,  shoulder - 0.12f, shoulder - 0.035f};
    constexpr std::array DEPTHS{-0.038f, -0.034f, -0.022f, -0.006f, 0.006f, 0.006f, 0.002f, 0.0f};
    const float along = std::clamp(y, heights.front(), heights.back());
    // The arm leans out by 0.285 per unit of drop down to the elbow and by 0.215 below it. With an
    // upper arm of 0.285 and a forearm of 0.275, that is 0.285 * 0.315 - 0.012, about 0.078, at
    // the elbow and about 0.137 at the wrist.
    const float outward =
        0.215f * std::max(elbow - along, 0.0f) + 0.285f * (shoulder - std::max(along, elbow)) - 0.012f;
    return {side.sign * outward, 0, between_knots(heights, DEPTHS, along)};
}

}  // namespace ithmoor::toon
