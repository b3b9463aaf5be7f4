#include "toon/body/dims.h"

#include <array>

#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

/// A measure that grows with stoutness and bust: `base + per_stoutness * stoutness + per_bust * bust`, summed in that
/// order onto where it starts. A term whose factor is zero is left out, so that a slider that a measure does not
/// follow cannot reach it, not even as infinity.
struct Linear {
    float base = 0;
    float per_stoutness = 0;
    float per_bust = 0;

    [[nodiscard]] float of(const Sliders& sliders) const { return add(base, sliders); }
    [[nodiscard]] float above(float start, const Sliders& sliders) const { return add(start + base, sliders); }

private:
    [[nodiscard]] float add(float sum, const Sliders& sliders) const {
        if (per_stoutness != 0) sum += per_stoutness * sliders.stoutness;
        if (per_bust != 0) sum += per_bust * sliders.bust;
        return sum;
    }
};

/// How a kind of body is proportioned. Lengths are in metres before `Dims::scale`.
struct Proportions {
    float thigh_len;  ///< At a middling leg length.
    float shin_len;
    Linear shoulder_rise;   ///< From the hip joints to the shoulder line.
    float neck_rise;        ///< From the shoulder line to the head joint.
    float shoulder_spread;  ///< The shoulder joints' distance from the centre line, as a share of `shoulder_r`.
    float upper_arm_len;
    float forearm_len;
    Linear thigh_r;
    Linear calf_r;
    Linear upper_arm_r;
    Linear forearm_r;
    Linear neck_r;
    Linear pelvis_r;
    Linear waist_r;
    Linear chest_r;
    Linear shoulder_r;
    float head_cy;
    float head_ry;
    Linear head_rx;
    Linear head_rz;
    float head_cz;
};

/// Every character's body, whatever its frame.
constexpr Proportions CHARACTER{
    .thigh_len = 0.42f,
    .shin_len = 0.40f,
    .shoulder_rise = {0.5f, 0.02f},
    .neck_rise = 0.1f,
    .shoulder_spread = 0.9f,
    .upper_arm_len = 0.29f,
    .forearm_len = 0.27f,
    .thigh_r = {0.052f, 0.075f, 0.03f},
    .calf_r = {0.04f, 0.045f, 0.022f},
    .upper_arm_r = {0.033f, 0.038f, 0.03f},
    .forearm_r = {0.03f, 0.03f, 0.022f},
    .neck_r = {0.03f, 0.024f, 0.016f},
    .pelvis_r = {0.118f, 0.085f, 0.01f},
    .waist_r = {0.105f, 0.15f},
    .chest_r = {0.125f, 0.08f, 0.05f},
    .shoulder_r = {0.135f, 0.06f, 0.075f},
    .head_cy = 0.152f,
    .head_ry = 0.155f,
    .head_rx = {0.104f, 0.012f},
    .head_rz = {0.109f, 0.008f},
    .head_cz = -0.012f,
};

/// The bodies on which the kit's pieces are modelled, one for each frame. Beside a character of the same sliders they
/// are longer in the leg, shorter in the trunk, slighter in the limbs and larger in the head.
constexpr Proportions KIT_MODEL{
    .thigh_len = 0.44f,
    .shin_len = 0.42f,
    .shoulder_rise = {0.45f, 0.02f},
    .neck_rise = 0.075f,
    .shoulder_spread = 0.62f,
    .upper_arm_len = 0.285f,
    .forearm_len = 0.275f,
    .thigh_r = {0.036f, 0.055f, 0.025f},
    .calf_r = {0.029f, 0.035f, 0.018f},
    .upper_arm_r = {0.026f, 0.038f, 0.03f},
    .forearm_r = {0.023f, 0.03f, 0.022f},
    .neck_r = {0.034f, 0.024f, 0.016f},
    .pelvis_r = {0.106f, 0.085f, 0.01f},
    .waist_r = {0.092f, 0.15f},
    .chest_r = {0.118f, 0.08f, 0.05f},
    .shoulder_r = {0.13f, 0.06f, 0.07f},
    .head_cy = 0.22f,
    .head_ry = 0.208f,
    .head_rx = {0.1184f, 0.012f},
    .head_rz = {0.1346f, 0.008f},
    .head_cz = -0.024f,
};

/// The sliders from which each frame's model body is made.
constexpr std::array<Sliders, enum_count<Frame>> KIT_MODEL_SLIDERS{{
    {.stoutness = 0.3f, .bust = 0.35f, .height = 0.5f, .leg_length = 0.5f},
    {.stoutness = 0.3f, .bust = 0.08f, .height = 0.35f, .leg_length = 0.55f},
    {.stoutness = 0.28f, .bust = 0.18f, .height = 0.45f, .leg_length = 0.52f},
}};

// What every kind of body shares.
constexpr float ANKLE_Y = 0.065f;
constexpr Linear HIP_X{0.072f, 0.07f, 0.012f};
constexpr Linear DEPTH{0.62f, 0.18f, 0.05f};
constexpr float SHOULDER_JOINT_OUT = 0.012f;  ///< Added to the shoulders' spread.

Dims measure(const Proportions& body, const Sliders& sliders) {
    const float leg_scale = 0.3f * sliders.leg_length + 0.88f;
    Dims dims;
    dims.scale = (0.3f * sliders.height + 0.86f) * 0.95f;
    dims.stoutness = sliders.stoutness;
    dims.bust = sliders.bust;
    dims.thigh_len = body.thigh_len * leg_scale;
    dims.shin_len = body.shin_len * leg_scale;
    dims.ankle_y = ANKLE_Y;
    dims.hip_y = dims.thigh_len + dims.shin_len + dims.ankle_y;
    dims.hip_x = HIP_X.of(sliders);
    dims.depth = DEPTH.of(sliders);
    dims.shoulder_y = body.shoulder_rise.above(dims.hip_y, sliders);
    dims.neck_y = dims.shoulder_y + body.neck_rise;
    dims.upper_arm_len = body.upper_arm_len;
    dims.forearm_len = body.forearm_len;
    dims.thigh_r = body.thigh_r.of(sliders);
    dims.calf_r = body.calf_r.of(sliders);
    dims.upper_arm_r = body.upper_arm_r.of(sliders);
    dims.forearm_r = body.forearm_r.of(sliders);
    dims.neck_r = body.neck_r.of(sliders);
    dims.pelvis_r = body.pelvis_r.of(sliders);
    dims.waist_r = body.waist_r.of(sliders);
    dims.chest_r = body.chest_r.of(sliders);
    dims.shoulder_r = body.shoulder_r.of(sliders);
    dims.shoulder_x = body.shoulder_spread * dims.shoulder_r + SHOULDER_JOINT_OUT;
    dims.head_cy = body.head_cy;
    dims.head_ry = body.head_ry;
    dims.head_rx = body.head_rx.of(sliders);
    dims.head_rz = body.head_rz.of(sliders);
    dims.head_cz = body.head_cz;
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

Dims dims_of(const Sliders& sliders) { return measure(CHARACTER, sliders); }

Dims reference_dims(Frame frame) { return measure(KIT_MODEL, KIT_MODEL_SLIDERS[index_of(frame)]); }

}  // namespace ithmoor::toon
