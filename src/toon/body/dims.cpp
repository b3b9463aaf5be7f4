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

/// The lengths of the legs' and the arms' bones, and of the trunk.
struct Lengths {
    float thigh;  ///< At a middling leg length.
    float shin;
    float upper_arm;
    float forearm;
    Linear shoulder_rise;  ///< From the hip joints to the shoulder line.
};

/// The radii of the limbs at their upper joints.
struct LimbGirths {
    Linear thigh;
    Linear calf;  ///< At the knee.
    Linear upper_arm;
    Linear forearm;  ///< At the elbow.
};

/// The torso's half widths from the pelvis up, and how far out within the last the shoulder joints lie.
struct TorsoGirths {
    Linear pelvis;
    Linear waist;
    Linear chest;
    Linear shoulder;
    float shoulder_spread;  ///< The shoulder joints' distance from the centre line, as a share of `shoulder`.
};

/// The neck, and the head's `Egg` but for its jaw, which widens alike on every body.
struct Head {
    float neck_rise;  ///< From the shoulder line to the head joint.
    Linear neck_r;
    float cy;
    float ry;
    Linear rx;
    Linear rz;
    float cz;
};

/// How a kind of body is proportioned. Lengths are in metres before `Dims::scale`.
struct Proportions {
    Lengths lengths;
    LimbGirths limbs;
    TorsoGirths torso;
    Head head;
};

// clang-format off
/// Every character's body, whatever its frame.
constexpr Proportions CHARACTER{
    //          thigh   shin    upper arm  forearm   shoulder rise
    .lengths = {0.42f,  0.40f,  0.29f,     0.27f,    {0.5f,  0.02f}},
    //          thigh                     calf                      upper arm                 forearm
    .limbs   = {{0.052f, 0.075f, 0.03f},  {0.04f,  0.045f, 0.022f}, {0.033f, 0.038f, 0.03f},  {0.03f,  0.03f,  0.022f}},
    //          pelvis                    waist             chest                    shoulder                 spread
    .torso   = {{0.118f, 0.085f, 0.01f},  {0.105f, 0.15f},  {0.125f, 0.08f, 0.05f},  {0.135f, 0.06f, 0.075f}, 0.9f},
    //          neck rise  neck                      cy       ry       rx                 rz                 cz
    .head    = {0.1f,      {0.03f,  0.024f, 0.016f}, 0.152f,  0.155f,  {0.104f,  0.012f}, {0.109f,  0.008f}, -0.012f},
};

/// The bodies on which the kit's pieces are modelled, one for each frame. Beside a character of the same sliders they
/// are longer in the leg, shorter in the trunk, slighter in the limbs and larger in the head.
constexpr Proportions KIT_MODEL{
    .lengths = {0.44f,  0.42f,  0.285f,    0.275f,   {0.45f, 0.02f}},
    .limbs   = {{0.036f, 0.055f, 0.025f}, {0.029f, 0.035f, 0.018f}, {0.026f, 0.038f, 0.03f},  {0.023f, 0.03f,  0.022f}},
    .torso   = {{0.106f, 0.085f, 0.01f},  {0.092f, 0.15f},  {0.118f, 0.08f, 0.05f},  {0.13f,  0.06f, 0.07f},  0.62f},
    .head    = {0.075f,    {0.034f, 0.024f, 0.016f}, 0.22f,   0.208f,  {0.1184f, 0.012f}, {0.1346f, 0.008f}, -0.024f},
};
// clang-format on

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
    const auto& [lengths, limbs, torso, head] = body;
    const float leg_scale = 0.3f * sliders.leg_length + 0.88f;
    Dims dims;
    dims.scale = (0.3f * sliders.height + 0.86f) * 0.95f;
    dims.stoutness = sliders.stoutness;
    dims.bust = sliders.bust;
    dims.thigh_len = lengths.thigh * leg_scale;
    dims.shin_len = lengths.shin * leg_scale;
    dims.ankle_y = ANKLE_Y;
    dims.hip_y = dims.thigh_len + dims.shin_len + dims.ankle_y;
    dims.hip_x = HIP_X.of(sliders);
    dims.depth = DEPTH.of(sliders);
    dims.shoulder_y = lengths.shoulder_rise.above(dims.hip_y, sliders);
    dims.neck_y = dims.shoulder_y + head.neck_rise;
    dims.upper_arm_len = lengths.upper_arm;
    dims.forearm_len = lengths.forearm;
    dims.thigh_r = limbs.thigh.of(sliders);
    dims.calf_r = limbs.calf.of(sliders);
    dims.upper_arm_r = limbs.upper_arm.of(sliders);
    dims.forearm_r = limbs.forearm.of(sliders);
    dims.neck_r = head.neck_r.of(sliders);
    dims.pelvis_r = torso.pelvis.of(sliders);
    dims.waist_r = torso.waist.of(sliders);
    dims.chest_r = torso.chest.of(sliders);
    dims.shoulder_r = torso.shoulder.of(sliders);
    dims.shoulder_x = torso.shoulder_spread * dims.shoulder_r + SHOULDER_JOINT_OUT;
    dims.head_cy = head.cy;
    dims.head_ry = head.ry;
    dims.head_rx = head.rx.of(sliders);
    dims.head_rz = head.rz.of(sliders);
    dims.head_cz = head.cz;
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
