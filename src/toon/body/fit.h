#pragma once

#include <array>

#include "toon/body/bones.h"
#include "toon/body/dims.h"
#include "toon/body/torso.h"

namespace ithmoor::toon {

/// Carries what was modelled on the reference body of a frame onto one character. Members that begin with `ref_` are of
/// the reference body, and scales go from there to the character.
struct Fit {
    Fit(Frame frame, const Dims& own);

    /// The heights that correspond on any two bodies, from the crotch up to the jaw.
    using KeyHeights = std::array<float, 6>;

    Dims ref_dims;
    Dims dims;
    PerBone<V3> ref_joints;
    PerBone<V3> joints;  ///< Without a face: the eyes and lids are at the head joint.
    Torso ref_torso;
    Torso torso;
    KeyHeights ref_keys;
    KeyHeights keys;
    PerBone<float> girth_scale = PerBone<float>::all(1);
    PerBone<float> length_scale = PerBone<float>::all(1);
    float neck_scale;
    float depth_scale;

    // For pieces worn on the head, which `point` knows nothing about.
    float head_w;    ///< The scale across.
    float head_d;    ///< The scale from front to back.
    float head_h;    ///< The upward scale of the crown.
    float head_top;  ///< A height just above the character's crown, from the head joint.
    float head_z;    ///< Not a scale: the z of the centre of the character's head.

    /// Where a vertex of the reference body belongs on the character. Weights count as they stand, unless negative.
    [[nodiscard]] V3 point(V3 position, const Joints& bones, const Weights& weights) const;

    /// The height on the reference body that answers to the height `y` of something on the character's bone.
    [[nodiscard]] float reference_y(Bone bone, float y) const;
};

/// Where the reference body's arm is at a height, measured from straight below its shoulder joint: the kit's arms hang
/// away from the body and bend a little, and `Fit::point` takes this out again.
[[nodiscard]] V3 reference_arm_offset(const Dims& reference, const Side& side, float y);

}  // namespace ithmoor::toon
