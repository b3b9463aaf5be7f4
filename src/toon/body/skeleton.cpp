/*
 * Builds the skeleton at rest from a body's measures and its face layout. `rest_offsets` gives
 * each bone's offset from its parent's joint, and `rig::skel` adds these up from the root into
 * positions in the figure's space, which `Skel::joints` reads out.
 */
#include "toon/body/skeleton.h"

namespace ithmoor::toon {
namespace {

/// The bones of gear and of hand shapes stay at their parents' joints: the animation places them.
PerBone<V3> rest_offsets(const Dims& dims, const FaceLayout& face) {
    PerBone<V3> offsets;
    offsets[Bone::Head] = {0, dims.neck_y, 0};
    offsets[Bone::FlapFront] = offsets[Bone::FlapBack] = {0, dims.hip_y, 0};
    offsets[Bone::Cloak] = {0, dims.shoulder_y + 0.03f, 0};
    for (const Side& side : SIDES) {
        offsets[side.arm] = {side.sign * dims.shoulder_x, dims.shoulder_y - Dims::SHOULDER_DROP, 0};
        offsets[side.elbow] = {0, -dims.upper_arm_len, 0};
        offsets[side.hand] = {0, -dims.forearm_len, 0};
        offsets[side.leg] = {side.sign * dims.hip_x, dims.hip_y, 0};
        offsets[side.knee] = {0, -dims.thigh_len, 0};
        offsets[side.foot] = {0, -dims.shin_len, 0};
        offsets[side.lid] = offsets[side.eye] = face.eye(side.sign);
    }
    return offsets;
}

}  // namespace

PerBone<V3> Skel::joints() const {
    PerBone<V3> origins;
    for (const Bone bone : enum_values<Bone>) origins[bone] = rests[bone].origin;
    return origins;
}

Skel rig::skel(const Dims& dims, const FaceLayout& face) {
    Skel skel{.offsets = rest_offsets(dims, face)};
    for (const Bone bone : enum_values<Bone>) {
        // The order of `Bone` makes the parent's origin final by now, so one pass is enough.
        // Offsets simply add up because no bone is turned: an elbow ends at the height `shoulder_y
        // - 0.03 - upper_arm_len`.
        const std::optional<Bone> parent = BONES[bone].parent;
        skel.rests[bone].origin = (parent ? skel.rests[*parent].origin : V3{}) + skel.offsets[bone];
    }
    return skel;
}

}  // namespace ithmoor::toon
