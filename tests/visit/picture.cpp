/*
 * Turns the host's meshes, skin and skeleton into the toon and portrait types and has portrait
 * pose them. Body and ink go through the same skin, joints and bone poses, so the two surfaces
 * stay aligned.
 */
#include "visit/picture.h"

#include "portrait/pose.h"

namespace ithmoor::visit {
namespace {

using toon::Bone;

toon::V3 point_of(host::Vector3 vector) { return {vector.x, vector.y, vector.z}; }

/// A vertex names binds of the skin, and only those name bones.
toon::Buf buf_of(const host::Mesh& mesh, const host::Skin& skin) {
    const host::Surface& surface = mesh.surfaces.at(0);
    toon::Buf buf;
    // Runs on across vertices, because the surface keeps bones and weights in flat arrays. With
    // four slots to a vertex, vertex 2 would read entries 8 to 11.
    std::size_t influence = 0;
    for (std::size_t vertex = 0; vertex < surface.positions.size(); ++vertex) {
        const host::Color colour = surface.colors.at(vertex);
        buf.positions.push_back(point_of(surface.positions[vertex]));
        buf.normals.push_back(point_of(surface.normals.at(vertex)));
        buf.colours.push_back({colour.r, colour.g, colour.b, colour.a});
        toon::Joints& bones = buf.bones.emplace_back();
        toon::Weights& weights = buf.weights.emplace_back();
        for (std::size_t slot = 0; slot < bones.size(); ++slot, ++influence) {
            bones[slot] = from_index<Bone>(skin.binds.at(surface.bones.at(influence)).bone).value();
            weights[slot] = surface.weights.at(influence);
        }
    }
    buf.indices.assign(surface.indices.begin(), surface.indices.end());
    return buf;
}

/// A bind's pose takes its bone's joint to the origin.
toon::PerBone<toon::V3> joints_of(const host::Skin& skin) {
    toon::PerBone<toon::V3> joints;
    // Only the origin is read, so a bind counts as a pure shift: an origin of (0, -1.2, 0) puts
    // the joint at (0, 1.2, 0).
    for (const host::Skin::Bind& bind : skin.binds) joints.values.at(bind.bone) = -point_of(bind.pose.origin);
    return joints;
}

toon::PerBone<toon::M4> poses_of(const host::Skeleton& skeleton) {
    toon::PerBone<toon::M4> poses;
    for (const Bone bone : enum_values<Bone>) {
        const host::Skeleton::Bone& held = skeleton.bones.at(index_of(bone));
        const auto [x, y, z, w] = held.rotation;
        // Scale is taken as uniform: x stands for all three axes.
        poses[bone] = portrait::bone_pose({.x = x, .y = y, .z = z, .w = w}, point_of(held.position), held.scale.x);
    }
    return poses;
}

}  // namespace

toon::Surfaces as_drawn(const host::Mesh& body, const host::Mesh& ink, const host::Skin& skin,
                        const host::Skeleton& skeleton) {
    const toon::M4 node = portrait::bone_pose({}, {}, skeleton.node_scale.x);
    return portrait::posed({buf_of(body, skin), buf_of(ink, skin)}, joints_of(skin), poses_of(skeleton), node);
}

}  // namespace ithmoor::visit
