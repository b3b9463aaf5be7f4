#include "toon/body/dims.h"

#include <array>

#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

constexpr std::array<Sliders, enum_count<Frame>> REFERENCE_SLIDERS{{
    {.stoutness = 0.3f, .bust = 0.35f, .height = 0.5f, .leg_length = 0.5f},
    {.stoutness = 0.3f, .bust = 0.08f, .height = 0.35f, .leg_length = 0.55f},
    {.stoutness = 0.28f, .bust = 0.18f, .height = 0.45f, .leg_length = 0.52f},
}};

/// The measures that characters and reference bodies work out alike, given their legs at a middling length.
Dims common_dims(const Sliders& sliders, float thigh_len, float shin_len) {
    const float leg_scale = 0.3f * sliders.leg_length + 0.88f;
    Dims dims;
    dims.scale = (0.3f * sliders.height + 0.86f) * 0.95f;
    dims.stoutness = sliders.stoutness;
    dims.bust = sliders.bust;
    dims.thigh_len = thigh_len * leg_scale;
    dims.shin_len = shin_len * leg_scale;
    dims.ankle_y = 0.065f;
    dims.hip_y = dims.thigh_len + dims.shin_len + dims.ankle_y;
    dims.hip_x = 0.072f + 0.07f * sliders.stoutness + 0.012f * sliders.bust;
    dims.depth = 0.62f + 0.18f * sliders.stoutness + 0.05f * sliders.bust;
    return dims;
}

}  // namespace

float Dims::thigh_radius(float t) const { return thigh_r * (1 - 0.32f * t) + 0.012f * bust * bump(t, 0.35f, 0.3f); }

float Dims::shin_radius(float t) const {
    return calf_r * (1 - 0.22f * t) + 0.01f * (stoutness + bust) * bump(t, 0.28f, 0.25f);
}

float Dims::upper_arm_radius(float t) const {
    return upper_arm_r * (1 - 0.12f * t) + 0.02f * bust * bump(t, 0.38f, 0.28f);
}

float Dims::forearm_radius(float t) const { return forearm_r * (1 - 0.22f * t) + 0.012f * bust * bump(t, 0.2f, 0.25f); }

Dims dims_of(const Sliders& sliders) {
    const float stout = sliders.stoutness;
    const float bust = sliders.bust;
    Dims dims = common_dims(sliders, 0.42f, 0.40f);
    dims.shoulder_y = dims.hip_y + 0.5f + 0.02f * stout;
    dims.neck_y = dims.shoulder_y + 0.1f;
    dims.upper_arm_len = 0.29f;
    dims.forearm_len = 0.27f;
    dims.thigh_r = 0.052f + 0.075f * stout + 0.03f * bust;
    dims.calf_r = 0.04f + 0.045f * stout + 0.022f * bust;
    dims.upper_arm_r = 0.033f + 0.038f * stout + 0.03f * bust;
    dims.forearm_r = 0.03f + 0.03f * stout + 0.022f * bust;
    dims.neck_r = 0.03f + 0.024f * stout + 0.016f * bust;
    dims.pelvis_r = 0.118f + 0.085f * stout + 0.01f * bust;
    dims.waist_r = 0.105f + 0.15f * stout;
    dims.chest_r = 0.125f + 0.08f * stout + 0.05f * bust;
    dims.shoulder_r = 0.135f + 0.06f * stout + 0.075f * bust;
    dims.shoulder_x = 0.9f * dims.shoulder_r + 0.012f;
    dims.head_cy = 0.152f;
    dims.head_ry = 0.155f;
    dims.head_rx = 0.104f + 0.012f * stout;
    dims.head_rz = 0.109f + 0.008f * stout;
    dims.head_cz = -0.012f;
    return dims;
}

Dims reference_dims(Frame frame) {
    const Sliders& sliders = REFERENCE_SLIDERS[index_of(frame)];
    const float stout = sliders.stoutness;
    const float bust = sliders.bust;
    Dims dims = common_dims(sliders, 0.44f, 0.42f);
    dims.shoulder_y = dims.hip_y + 0.45f + 0.02f * stout;
    dims.neck_y = dims.shoulder_y + 0.075f;
    dims.upper_arm_len = 0.285f;
    dims.forearm_len = 0.275f;
    dims.thigh_r = 0.036f + 0.055f * stout + 0.025f * bust;
    dims.calf_r = 0.029f + 0.035f * stout + 0.018f * bust;
    dims.upper_arm_r = 0.026f + 0.038f * stout + 0.03f * bust;
    dims.forearm_r = 0.023f + 0.03f * stout + 0.022f * bust;
    dims.neck_r = 0.034f + 0.024f * stout + 0.016f * bust;
    dims.pelvis_r = 0.106f + 0.085f * stout + 0.01f * bust;
    dims.waist_r = 0.092f + 0.15f * stout;
    dims.chest_r = 0.118f + 0.08f * stout + 0.05f * bust;
    dims.shoulder_r = 0.13f + 0.06f * stout + 0.07f * bust;
    dims.shoulder_x = 0.62f * dims.shoulder_r + 0.012f;
    dims.head_cy = 0.22f;
    dims.head_ry = 0.208f;
    dims.head_rx = 0.1184f + 0.012f * stout;
    dims.head_rz = 0.1346f + 0.008f * stout;
    dims.head_cz = -0.024f;
    return dims;
}

}  // namespace ithmoor::toon
