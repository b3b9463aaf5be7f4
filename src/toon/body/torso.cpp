/*
 * Works out the trunk's outline, the neck's width and the trunk's swelling from a body's
 * dimensions alone. The profile gives a plain half width at each height; the bulges are factors on
 * top of it, which `bulged` applies to single points.
 */
#include "toon/body/torso.h"

#include <algorithm>

#include "toon/math/scalar.h"

namespace ithmoor::toon {

std::array<ProfilePoint, 12> Torso::control_points(const Dims& dims) {
    // Halfway from waist to chest, wider with stoutness, but never narrower than the waist: a
    // waist of 0.2 over a chest of 0.1 at stoutness 1 gives 0.18, so 0.2 is kept.
    const float ribs_r = std::max(dims.waist_r, 0.5f * (dims.waist_r + dims.chest_r) + 0.03f * dims.stoutness);
    return {{
        {0, dims.hip_y - 0.11f},
        {0.72f * dims.pelvis_r, dims.hip_y - 0.075f},
        {0.96f * dims.pelvis_r, dims.hip_y - 0.015f},
        {dims.pelvis_r, dims.hip_y + 0.06f},
        {dims.waist_r, dims.hip_y + 0.17f},
        {ribs_r, dims.hip_y + 0.27f},
        {dims.chest_r, dims.shoulder_y - 0.13f},
        {dims.shoulder_r, dims.shoulder_y - 0.04f},
        {0.86f * dims.shoulder_r, dims.shoulder_y + 0.005f},
        {0.5f * dims.shoulder_r, dims.shoulder_y + 0.035f},
        {1.15f * dims.neck_r, dims.shoulder_y + 0.041f},
        {0, dims.shoulder_y + 0.045f},
    }};
}

Torso Torso::of(const Dims& dims, int steps) { return {geo::smooth_profile(control_points(dims), steps), dims}; }

float Neck::radius_at(const Dims& dims, float y) {
    // Measured downwards, since the neck widens towards its foot, where it reaches 1.15 times
    // `neck_r`.
    return radius(dims, clamp01((top(dims) - y) / (top(dims) - foot(dims))));
}

Bulges Bulges::at(const Dims& dims, float y) {
    const float belly = bump(y, dims.hip_y + 0.2f, 0.22f);
    const float chest = bump(y, dims.shoulder_y - 0.12f, 0.09f);
    const float seat = bump(y, dims.hip_y - 0.02f, 0.09f);
    return {
        .side = 1 + 0.16f * dims.stoutness * belly,
        .front = 1 + 0.85f * square(dims.stoutness) * belly + 0.22f * dims.bust * chest,
        .back = 1 + (0.25f * dims.stoutness + 0.18f) * seat,
    };
}

V3 bulged(const Dims& dims, V3 point) {
    const Bulges bulges = Bulges::at(dims, point.y);
    // At z = 0 the back factor is picked, but the product is still 0, so front and back halves
    // join without a step.
    return {point.x * bulges.side, point.y, point.z * bulges.depth(point.z)};
}

}  // namespace ithmoor::toon
