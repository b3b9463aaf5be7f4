#pragma once

#include <array>

#include "toon/body/bones.h"
#include "toon/math/transform.h"
#include "toon/mesh/buf.h"

namespace ithmoor::portrait {

/// A bone's pose as the engine holds it: a unit quaternion (x, y, z, w), a position in its parent's space and a scale.
[[nodiscard]] toon::M4 bone_pose(const std::array<float, 4>& rotation, toon::V3 position, float scale = 1);

/// Skins a figure as the engine would. `joints` are the bones' rest positions in the figure's space and each of `poses`
/// is relative to the bone's parent; `node` places the whole skeleton.
[[nodiscard]] toon::Surfaces posed(toon::Surfaces figure, const toon::PerBone<toon::V3>& joints,
                                   const toon::PerBone<toon::M4>& poses, const toon::M4& node = {});

}  // namespace ithmoor::portrait
