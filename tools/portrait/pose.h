#pragma once

#include "toon/body/bones.h"
#include "toon/math/transform.h"
#include "toon/mesh/buf.h"
#include "toon/rig/bone_frame.h"

namespace ithmoor::portrait {

/// A bone's pose as the engine holds it: a rotation, a position in its parent's space and a scale.
[[nodiscard]] toon::M4 bone_pose(const toon::Quat& rotation, toon::V3 position, float scale = 1);

[[nodiscard]] toon::PerBone<toon::M4> bone_poses(const toon::BoneFrame& frame);

/// Chains poses that are relative to the bones' parents; `node` places the whole skeleton.
[[nodiscard]] toon::PerBone<toon::M4> placed(const toon::PerBone<toon::M4>& poses, const toon::M4& node = {});

/// Skins a figure as the engine would. `joints` are the bones' rest positions in the figure's space.
[[nodiscard]] toon::Surfaces posed(toon::Surfaces figure, const toon::PerBone<toon::V3>& joints,
                                   const toon::PerBone<toon::M4>& poses, const toon::M4& node = {});

}  // namespace ithmoor::portrait
