#pragma once

#include "toon/body/bones.h"
#include "toon/math/quaternion.h"
#include "toon/math/vector.h"

namespace ithmoor::toon {

/// One frame of animation: the pose of every bone in its parent's space.
struct BoneFrame {
    PerBone<Quat> rotations;
    PerBone<V3> positions;
    PerBone<float> scales = PerBone<float>::all(1);  ///< 1, or 0 to hide what hangs on the bone.

    /// Whether the bone's position changes in almost every frame, so that it is not worth comparing.
    [[nodiscard]] static constexpr bool slides_often(Bone bone) {
        return bone == Bone::Body || bone == Bone::ShieldBack || bone == Bone::ShieldArm;
    }

    /// Whether the bone's position is ever anything but its rest offset. The scabbard and the hilt in it leave theirs
    /// only while the wearer sits or lies, the front flap as it folds over the thighs that lift it, the back flap as it
    /// comes down with the seat that it swings back from, and the cloak as it is gathered up and laid back off the
    /// ground.
    [[nodiscard]] static constexpr bool slides(Bone bone) {
        return slides_often(bone) || bone == Bone::SwordHip || bone == Bone::Scabbard || bone == Bone::FlapFront ||
               bone == Bone::FlapBack || bone == Bone::Cloak;
    }

    friend constexpr bool operator==(const BoneFrame&, const BoneFrame&) = default;
};

}  // namespace ithmoor::toon
