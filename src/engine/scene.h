#pragma once

#include <cstdint>
#include <string_view>

#include "engine/array.h"
#include "engine/object.h"

// The engine classes that exist only from the Scene level on.

namespace ithmoor::engine {

/// The vertex data of one surface, with an entry for each vertex unless said otherwise.
struct Surface {
    PackedVector3Array positions;
    PackedVector3Array normals;
    PackedColorArray colors;
    PackedInt32Array bones;      ///< Four for each vertex.
    PackedFloat32Array weights;  ///< Four for each vertex.
    PackedInt32Array indices;    ///< Three for each triangle.
};

class ArrayMesh : public Ref {
public:
    static constexpr std::string_view NAME = "ArrayMesh";
    using Ref::Ref;

    [[nodiscard]] static ArrayMesh create();

    /// Adds a surface without blend shapes or levels of detail. It must have a triangle.
    void add_triangles(const Surface& surface) const;
    void set_custom_aabb(const Aabb& bounds) const;
};

class Skin : public Ref {
public:
    static constexpr std::string_view NAME = "Skin";
    using Ref::Ref;

    [[nodiscard]] static Skin create();

    void set_bind_count(std::int64_t count) const;
    void set_bind_bone(std::int64_t bind, std::int64_t bone) const;
    void set_bind_pose(std::int64_t bind, const Transform3D& pose) const;
};

class Skeleton3D : public Object {
public:
    static constexpr std::string_view NAME = "Skeleton3D";
    using Object::Object;

    void clear_bones() const;
    /// Bones are numbered in the order in which they are added.
    void add_bone(std::string_view name) const;
    void set_bone_parent(std::int64_t bone, std::int64_t parent) const;
    void set_bone_rest(std::int64_t bone, const Transform3D& rest) const;
    void reset_bone_poses() const;
    void set_bone_pose_rotation(std::int64_t bone, const Quaternion& rotation) const;
    void set_bone_pose_position(std::int64_t bone, const Vector3& position) const;
    void set_bone_pose_scale(std::int64_t bone, const Vector3& scale) const;
    /// The scale of the node itself.
    void set_scale(const Vector3& scale) const;
};

/// Whether the engine's `OS` reports this feature tag.
[[nodiscard]] bool engine_has_feature(std::string_view tag);

void look_up_scene_classes();
void forget_scene_classes();

}  // namespace ithmoor::engine
