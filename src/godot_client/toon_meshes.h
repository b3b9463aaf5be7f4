#pragma once

#include "engine/scene.h"
#include "toon/body/bones.h"
#include "toon/math/transform.h"
#include "toon/mesh/buf.h"

namespace ithmoor::godot_client {

/// A new mesh with the buffer as its one surface, or with none if the buffer has no triangles.
[[nodiscard]] engine::ArrayMesh mesh_of(const toon::Buf& buf);

/// A new skin. It knows the bones by index, so the skeleton must have them in the order of `toon::Bone`.
[[nodiscard]] engine::Skin skin_of(const toon::PerBone<toon::M4>& rests);

}  // namespace ithmoor::godot_client
