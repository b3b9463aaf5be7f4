#pragma once

#include "toon/body/bones.h"
#include "toon/body/dims.h"
#include "toon/body/face_layout.h"
#include "toon/math/transform.h"

namespace ithmoor::toon {

/// A skeleton at rest: standing upright, arms hanging straight down, no bone turned.
struct Skel {
    PerBone<V3> offsets;  ///< From the parent's joint.
    PerBone<M4> rests;    ///< In the figure's space.

    /// The origins of the rests.
    [[nodiscard]] PerBone<V3> joints() const;
};

namespace rig {

/// The skeleton of a body. With an all-zero `face` the eyes and lids are at the head joint.
[[nodiscard]] Skel skel(const Dims& dims, const FaceLayout& face);

}  // namespace rig

}  // namespace ithmoor::toon
