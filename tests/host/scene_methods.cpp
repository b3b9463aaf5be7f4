/*
 * Implements the mesh, skin and skeleton methods that the library may call, by storing what they
 * are given as plain data. `SCENE_METHODS` ties each function to its class and method name, and
 * `scene_methods` hands out that table. A mesh's arrays are first sorted into a `Surface` and then
 * checked against each other, while skins and skeletons are filled item by item through `item_at`.
 * Input that the host could not keep faithfully is refused.
 */
#include <algorithm>
#include <array>

#include "host/engine_method.h"

namespace ithmoor::host {
namespace {

constexpr std::int64_t TRIANGLES = 3;
constexpr std::size_t SURFACE_SLOTS = 13;
constexpr std::size_t BONES_PER_VERTEX = 4;

template <class Packed>
void take_slot(Value& slot, Packed& array) {
    // A slot left nil means that the array was not given, and its member stays empty.
    if (slot.type() == Type::Nil) return;
    require(slot.type() == type_of<Packed>, "a surface array has the wrong type", type_name(slot.type()));
    // Leaves the slot nil, which is how `read_surface` later tells that it was used.
    array = std::exchange(slot, {}).as<Packed>();
}

// Takes the slots by value, because reading empties them and the caller's array has to stay whole.
Surface read_surface(Array slots) {
    require(slots.size() == SURFACE_SLOTS, "a surface needs 13 arrays");
    Surface surface;
    take_slot(slots[0], surface.positions);
    take_slot(slots[1], surface.normals);
    take_slot(slots[3], surface.colors);
    take_slot(slots[10], surface.bones);
    take_slot(slots[11], surface.weights);
    take_slot(slots[12], surface.indices);
    // By now all slots that the host knows are nil, so anything left was given in another one. An
    // array in slot 2, for example, is never taken and fails here.
    require(slots == Array(SURFACE_SLOTS), "a surface has an array that the host does not keep");
    return surface;
}

void check_surface(const Surface& surface) {
    const std::size_t vertices = surface.positions.size();
    // An optional array is either absent or complete. With 3 vertices there may be 0 or 3 normals
    // and 0 or 12 bone entries, and the weights must match the bones in number.
    const auto fits = [vertices](const auto& array, std::size_t per_vertex) {
        return array.empty() || array.size() == vertices * per_vertex;
    };
    require(vertices > 0, "a surface has no vertices");
    require(fits(surface.normals, 1) && fits(surface.colors, 1) && fits(surface.bones, BONES_PER_VERTEX) &&
                surface.weights.size() == surface.bones.size() && surface.indices.size() % 3 == 0,
            "a surface's arrays differ in length");
    for (const std::int32_t index : surface.indices) {
        // `std::cmp_less` compares a signed with an unsigned number by value, without converting
        // either.
        require(index >= 0 && std::cmp_less(index, vertices), "a surface refers to a vertex that it lacks");
    }
}

void add_surface_from_arrays(Mesh& mesh, std::int64_t primitive, const Array& arrays, const Array& blend_shapes,
                             const Dictionary& levels_of_detail, std::int64_t flags) {
    require(primitive == TRIANGLES && blend_shapes.empty() && levels_of_detail.empty() && flags == 0,
            "the host keeps only plain surfaces of triangles");
    // The surface is already part of the mesh when it is checked.
    check_surface(mesh.surfaces.emplace_back(read_surface(arrays)));
}

void set_custom_aabb(Mesh& mesh, const Aabb& bounds) { mesh.custom_aabb = bounds; }

template <class Item>
Item& item_at(std::vector<Item>& items, std::int64_t index) {
    // `std::ssize` is signed, so a negative index is not turned into a huge one by the comparison.
    require(index >= 0 && index < std::ssize(items), "there is no bone or bind with this number");
    return items[index];
}

void set_bind_count(Skin& skin, std::int64_t count) {
    require(count >= 0, "a skin was given a negative bind count");
    // Growing keeps the present binds and adds new ones with bone -1; shrinking drops those at the
    // end.
    skin.binds.resize(count);
}

void set_bind_bone(Skin& skin, std::int64_t bind, std::int64_t bone) { item_at(skin.binds, bind).bone = bone; }
void set_bind_pose(Skin& skin, std::int64_t bind, const Transform3D& pose) { item_at(skin.binds, bind).pose = pose; }

// Only the bones go; the node's scale and the counts of writes stay. The next bone added gets
// number 0 again.
void clear_bones(Skeleton& skeleton) { skeleton.bones.clear(); }

std::int64_t add_bone(Skeleton& skeleton, const std::string& name) {
    const auto has_name = [&](const Skeleton::Bone& bone) { return bone.name == name; };
    require(!name.empty() && std::none_of(skeleton.bones.begin(), skeleton.bones.end(), has_name),
            "a bone needs a name of its own", name);
    skeleton.bones.push_back({.name = name});
    // The new bone's number is its place in the list: the third bone added gets 2.
    return std::ssize(skeleton.bones) - 1;
}

void set_bone_parent(Skeleton& skeleton, std::int64_t bone, std::int64_t parent) {
    // -1 means no parent. With 3 bones, bone 1 may have -1, 0 or 2, so a parent need not come
    // before its child.
    require(parent >= -1 && parent < std::ssize(skeleton.bones) && parent != bone, "a bone cannot have this parent");
    item_at(skeleton.bones, bone).parent = parent;
}

void set_bone_rest(Skeleton& skeleton, std::int64_t bone, const Transform3D& rest) {
    item_at(skeleton.bones, bone).rest = rest;
}

void reset_bone_poses(Skeleton& skeleton) {
    for (Skeleton::Bone& bone : skeleton.bones) {
        // Only the origin is carried over into the pose below, so a rest that also turns or scales
        // would lose that part.
        require(bone.rest.rows == Transform3D{}.rows, "the host takes only translations as rests", bone.name);
        bone.position = bone.rest.origin;
        bone.rotation = {};
        bone.scale = {1, 1, 1};
    }
}

// As in the two setters below, the bone number is checked before the write is counted.
// `reset_bone_poses` changes poses too, but is not counted.
void set_bone_pose_rotation(Skeleton& skeleton, std::int64_t bone, const Quaternion& rotation) {
    item_at(skeleton.bones, bone).rotation = rotation;
    ++skeleton.writes.rotations;
}

void set_bone_pose_position(Skeleton& skeleton, std::int64_t bone, const Vector3& position) {
    item_at(skeleton.bones, bone).position = position;
    ++skeleton.writes.positions;
}

void set_bone_pose_scale(Skeleton& skeleton, std::int64_t bone, const Vector3& scale) {
    item_at(skeleton.bones, bone).scale = scale;
    ++skeleton.writes.scales;
}

// Takes the whole object, since a Node3D need not be a skeleton. For anything else the scale is
// accepted and dropped.
void set_scale(ObjectState& node, const Vector3& scale) {
    if (auto* const skeleton = std::get_if<Skeleton>(&node.scene_data)) skeleton->node_scale = scale;
}

// The size has to be kept in step with the rows: too many do not compile, while too few leave
// empty entries at the end.
constexpr std::array<EngineMethod, 14> SCENE_METHODS{{
    {"ArrayMesh", "add_surface_from_arrays", 1796411378, unpacked<add_surface_from_arrays>},
    {"ArrayMesh", "set_custom_aabb", 259215842, unpacked<set_custom_aabb>},
    {"Skin", "set_bind_count", 1286410249, unpacked<set_bind_count>},
    {"Skin", "set_bind_bone", 3937882851, unpacked<set_bind_bone>},
    {"Skin", "set_bind_pose", 3616898986, unpacked<set_bind_pose>},
    {"Skeleton3D", "clear_bones", 3218959716, unpacked<clear_bones>},
    {"Skeleton3D", "reset_bone_poses", 3218959716, unpacked<reset_bone_poses>},
    {"Skeleton3D", "add_bone", 1597066294, unpacked<add_bone>},
    {"Skeleton3D", "set_bone_parent", 3937882851, unpacked<set_bone_parent>},
    {"Skeleton3D", "set_bone_rest", 3616898986, unpacked<set_bone_rest>},
    {"Skeleton3D", "set_bone_pose_rotation", 2823819782, unpacked<set_bone_pose_rotation>},
    {"Skeleton3D", "set_bone_pose_position", 1530502735, unpacked<set_bone_pose_position>},
    {"Skeleton3D", "set_bone_pose_scale", 1530502735, unpacked<set_bone_pose_scale>},
    {"Node3D", "set_scale", 3460891852, unpacked<set_scale>},
}};

}  // namespace

std::span<const EngineMethod> scene_methods() { return SCENE_METHODS; }

}  // namespace ithmoor::host
