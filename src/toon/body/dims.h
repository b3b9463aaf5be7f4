#pragma once

#include "toon/geometry/egg.h"
#include "toon/look/look.h"

namespace ithmoor::toon {

/// The measures of one body, in metres before `scale` is applied.
struct Dims {
    float scale = 0;          ///< Of the whole figure. The skeleton's node carries it; no mesh does.
    float stoutness = 0;      ///< The slider.
    float bust = 0;           ///< The slider.
    float hip_y = 0;          ///< Height of the hip joints.
    float hip_x = 0;          ///< From the centre line to each hip joint.
    float thigh_len = 0;      ///< Hip to knee.
    float shin_len = 0;       ///< Knee to ankle.
    float ankle_y = 0;        ///< Height of the ankle joints.
    float shoulder_y = 0;     ///< Height of the shoulder line, which is `SHOULDER_DROP` above the joints.
    float shoulder_x = 0;     ///< From the centre line to each shoulder joint.
    float upper_arm_len = 0;  ///< Shoulder to elbow.
    float forearm_len = 0;    ///< Elbow to wrist.
    float neck_y = 0;         ///< Height of the head joint.
    float thigh_r = 0;        ///< Radius at the hip.
    float calf_r = 0;         ///< Radius at the knee.
    float upper_arm_r = 0;    ///< Radius at the shoulder.
    float forearm_r = 0;      ///< Radius at the elbow.
    float neck_r = 0;
    float pelvis_r = 0;  ///< This and the next three are half widths of the torso.
    float waist_r = 0;
    float chest_r = 0;
    float shoulder_r = 0;
    float depth = 0;    ///< The torso's depth as a fraction of its width.
    float head_cy = 0;  ///< This and the rest are the head's `Egg`.
    float head_ry = 0;
    float head_rx = 0;
    float head_rz = 0;
    float head_cz = 0;

    static constexpr float SHOULDER_DROP = 0.03f;
    static constexpr float NECK_Z = 0.004f;      ///< Of the neck's axis.
    static constexpr float FOOT_Z = -0.044f;     ///< Of the middle of a foot.
    static constexpr float FOOT_SPLAY = 0.004f;  ///< How far that lies outside the leg's axis.

    [[nodiscard]] constexpr Egg egg() const { return {head_cy, head_ry, head_rx, head_rz, head_cz, 0.32f * stoutness}; }

    // The bare shin and forearm end a little short of their joints.
    [[nodiscard]] constexpr float bare_shin_len() const { return shin_len - 0.01f; }
    [[nodiscard]] constexpr float bare_forearm_len() const { return forearm_len - 0.015f; }

    [[nodiscard]] constexpr float foot_half_width() const { return 0.9f * (0.056f + 0.016f * stoutness); }
    [[nodiscard]] constexpr float foot_half_length() const { return 0.95f * (0.125f + 0.014f * stoutness); }

    // The radius of a bare limb, swelling included, from its upper joint (t = 0) to its lower end (t = 1).
    [[nodiscard]] float thigh_radius(float t) const;
    [[nodiscard]] float shin_radius(float t) const;
    [[nodiscard]] float upper_arm_radius(float t) const;
    [[nodiscard]] float forearm_radius(float t) const;

    friend constexpr bool operator==(const Dims&, const Dims&) = default;
};

/// A character's own measures.
[[nodiscard]] Dims dims_of(const Sliders& sliders);

/// The measures of the body on which the kit's pieces for a frame are modelled. No character has these proportions.
[[nodiscard]] Dims reference_dims(Frame frame);

}  // namespace ithmoor::toon
