/*
 * Wraps the engine's mesh, skin and skeleton classes, whose methods forward to a shared table of
 * binds. `look_up_scene_classes` fills the table before any wrapper is used, and
 * `forget_scene_classes` empties it again. `engine_has_feature` does its own look-up instead, so
 * the library can check the engine's precision before the table is filled.
 */
#include "engine/scene.h"

#include "engine/dictionary.h"
#include "engine/fault.h"
#include "engine/method_bind.h"

namespace ithmoor::engine {
namespace {

constexpr std::int64_t PRIMITIVE_TRIANGLES = 3;
constexpr std::int64_t DEFAULT_SURFACE_FLAGS = 0;

// Positions in the array that describes a surface. The gaps, 2 and 4 to 9, are slots that we do
// not fill. `Count` is the array's size, one more than the last index, 12.
enum class SurfaceSlot { Vertex = 0, Normal = 1, Color = 3, Bones = 10, Weights = 11, Index = 12, Count = 13 };

struct SceneMethods {
    MethodBind add_surface_from_arrays, set_custom_aabb;
    MethodBind set_bind_count, set_bind_bone, set_bind_pose;
    MethodBind clear_bones, add_bone, set_bone_parent, set_bone_rest, reset_bone_poses;
    MethodBind set_bone_pose_rotation, set_bone_pose_position, set_bone_pose_scale, set_scale;
};

constinit SceneMethods methods;

// The order matters: `construct` leaves post-initialisation to its caller, and the object has no
// owner until the last line takes the first reference.
template <class Resource>
Resource create_resource() {
    const Object object = Object::construct(Resource::NAME);
    object.post_initialise();
    return Resource(object);
}

}  // namespace

void look_up_scene_classes() {
    // All the binds are made before the assignment, so if one look-up throws, the table keeps what
    // it had. Methods with the same signature share a hash, as `set_bind_bone` and
    // `set_bone_parent` do, both taking two integers.
    methods = {
        .add_surface_from_arrays{"ArrayMesh", "add_surface_from_arrays", 1796411378},
        .set_custom_aabb{"ArrayMesh", "set_custom_aabb", 259215842},
        .set_bind_count{"Skin", "set_bind_count", 1286410249},
        .set_bind_bone{"Skin", "set_bind_bone", 3937882851},
        .set_bind_pose{"Skin", "set_bind_pose", 3616898986},
        .clear_bones{"Skeleton3D", "clear_bones", 3218959716},
        .add_bone{"Skeleton3D", "add_bone", 1597066294},
        .set_bone_parent{"Skeleton3D", "set_bone_parent", 3937882851},
        .set_bone_rest{"Skeleton3D", "set_bone_rest", 3616898986},
        .reset_bone_poses{"Skeleton3D", "reset_bone_poses", 3218959716},
        .set_bone_pose_rotation{"Skeleton3D", "set_bone_pose_rotation", 2823819782},
        .set_bone_pose_position{"Skeleton3D", "set_bone_pose_position", 1530502735},
        .set_bone_pose_scale{"Skeleton3D", "set_bone_pose_scale", 1530502735},
        .set_scale{"Node3D", "set_scale", 3460891852},
    };
}

// Leaves every bind null, so a later call is a fault and does not use a handle from before.
void forget_scene_classes() { methods = {}; }

bool engine_has_feature(std::string_view tag) {
    const StringName name("OS");
    void* const os = required(abi::api.global_get_singleton(&name), "OS");
    return MethodBind("OS", "has_feature", 3927539163).call<bool>(os, String(tag));
}

ArrayMesh ArrayMesh::create() { return create_resource<ArrayMesh>(); }

void ArrayMesh::add_triangles(const Surface& surface) const {
    Array slots;
    // The array needs its full size before slots can be set by index. One triangle with three
    // vertices of its own brings 3 positions, normals and colors, 12 bones, 12 weights and 3
    // indices.
    slots.resize(index_of(SurfaceSlot::Count));
    slots.set(index_of(SurfaceSlot::Vertex), surface.positions);
    slots.set(index_of(SurfaceSlot::Normal), surface.normals);
    slots.set(index_of(SurfaceSlot::Color), surface.colors);
    slots.set(index_of(SurfaceSlot::Bones), surface.bones);
    slots.set(index_of(SurfaceSlot::Weights), surface.weights);
    slots.set(index_of(SurfaceSlot::Index), surface.indices);

    // A bind call fills in no defaults, so even the empty arguments have to be passed, each in its
    // declared type.
    const Array blend_shapes;
    const Dictionary levels_of_detail;
    methods.add_surface_from_arrays.call(handle_, PRIMITIVE_TRIANGLES, slots, blend_shapes, levels_of_detail,
                                         DEFAULT_SURFACE_FLAGS);
}

// The engine reads the bounds straight from our memory, as it does the vectors and transforms
// below, so its precision must match ours.
void ArrayMesh::set_custom_aabb(const Aabb& bounds) const { methods.set_custom_aabb.call(handle_, bounds); }

Skin Skin::create() { return create_resource<Skin>(); }

// Comes before the two setters below, which index the binds: a count of 3 allows binds 0 to 2.
void Skin::set_bind_count(std::int64_t count) const { methods.set_bind_count.call(handle_, count); }

void Skin::set_bind_bone(std::int64_t bind, std::int64_t bone) const {
    methods.set_bind_bone.call(handle_, bind, bone);
}

void Skin::set_bind_pose(std::int64_t bind, const Transform3D& pose) const {
    methods.set_bind_pose.call(handle_, bind, pose);
}

void Skeleton3D::clear_bones() const { methods.clear_bones.call(handle_); }

// The engine returns an integer, so the call must provide room for it although it is dropped here.
void Skeleton3D::add_bone(std::string_view name) const { methods.add_bone.call<std::int64_t>(handle_, String(name)); }

void Skeleton3D::set_bone_parent(std::int64_t bone, std::int64_t parent) const {
    methods.set_bone_parent.call(handle_, bone, parent);
}

void Skeleton3D::set_bone_rest(std::int64_t bone, const Transform3D& rest) const {
    methods.set_bone_rest.call(handle_, bone, rest);
}

// Poses go back to the bones' rests, so set the rests first.
void Skeleton3D::reset_bone_poses() const { methods.reset_bone_poses.call(handle_); }

void Skeleton3D::set_bone_pose_rotation(std::int64_t bone, const Quaternion& rotation) const {
    methods.set_bone_pose_rotation.call(handle_, bone, rotation);
}

void Skeleton3D::set_bone_pose_position(std::int64_t bone, const Vector3& position) const {
    methods.set_bone_pose_position.call(handle_, bone, position);
}

void Skeleton3D::set_bone_pose_scale(std::int64_t bone, const Vector3& scale) const {
    methods.set_bone_pose_scale.call(handle_, bone, scale);
}

// The bind is that of `Node3D`, from which the engine's skeleton class inherits the method.
void Skeleton3D::set_scale(const Vector3& scale) const { methods.set_scale.call(handle_, scale); }

}  // namespace ithmoor::engine
