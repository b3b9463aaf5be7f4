#include "godot_client/toon_meshes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/numeric.h"
#include "godot_client/toon_values.h"

namespace ithmoor::godot_client {
namespace {

/// Room for any figure in any pose, so that the engine never has to measure one.
constexpr engine::Aabb BOUNDS{.position = {-1.3f, -0.3f, -1.3f}, .size = {2.6f, 2.8f, 2.6f}};

/// The slots of the first vertex, then those of the second, and so on.
template <class Packed, class Element, class Slot, std::size_t SLOTS>
Packed flattened(const std::vector<std::array<Slot, SLOTS>>& vertices) {
    Packed packed;
    auto out = packed.resize(SLOTS * vertices.size()).begin();
    for (const auto& slots : vertices) {
        for (const Slot slot : slots) *out++ = static_cast<Element>(slot);
    }
    return packed;
}

}  // namespace

engine::ArrayMesh mesh_of(const toon::Buf& buf) {
    auto mesh = engine::ArrayMesh::create();
    if (!buf.indices.empty()) {
        mesh.add_triangles({
            .positions = engine::PackedVector3Array::from(buf.positions, to_vector3),
            .normals = engine::PackedVector3Array::from(buf.normals, to_vector3),
            .colors = engine::PackedColorArray::from(buf.colours, to_color),
            .bones = flattened<engine::PackedInt32Array, std::int32_t>(buf.bones),
            .weights = flattened<engine::PackedFloat32Array, float>(buf.weights),
            .indices = engine::PackedInt32Array::from(buf.indices, wrap<std::int32_t, toon::Index>),
        });
    }
    mesh.set_custom_aabb(BOUNDS);
    return mesh;
}

engine::Skin skin_of(const toon::PerBone<toon::M4>& rests) {
    auto skin = engine::Skin::create();
    skin.set_bind_count(toon::BONE_COUNT);
    for (const toon::Bone bone : enum_values<toon::Bone>) {
        const std::int64_t index = to_bone_index(bone);
        skin.set_bind_bone(index, index);
        // No bone is turned at rest, so the origin is all there is to an inverse.
        skin.set_bind_pose(index, {.origin = to_vector3(rests[bone].inverse().origin)});
    }
    return skin;
}

}  // namespace ithmoor::godot_client
