#pragma once

#include <cstdint>

#include "engine/types.h"
#include "toon/body/bones.h"
#include "toon/math/quaternion.h"
#include "toon/math/vector.h"
#include "toon/mesh/buf.h"

// The character builder's values as the engine's.

namespace ithmoor::godot_client {

[[nodiscard]] constexpr engine::Vector3 to_vector3(toon::V3 v) { return {v.x, v.y, v.z}; }
[[nodiscard]] constexpr engine::Quaternion to_quaternion(toon::Quat q) { return {q.x, q.y, q.z, q.w}; }

[[nodiscard]] constexpr engine::Color to_color(const toon::Rgba& colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

/// The same in a skeleton and in a skin.
[[nodiscard]] constexpr std::int64_t to_bone_index(toon::Bone bone) { return static_cast<std::int64_t>(bone); }

}  // namespace ithmoor::godot_client
