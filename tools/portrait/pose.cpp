/*
 * Poses a figure's mesh on the CPU. bone_poses makes matrices relative to each bone's parent,
 * placed chains them from the root outwards, and posed measures them from the rest joints before
 * skin blends them per vertex. The body and its ink go through the same matrices, so the outline
 * stays with the body.
 */
#include "portrait/pose.h"

#include <cmath>

namespace ithmoor::portrait {
namespace {

using namespace toon;

// Works in place. The weights of a vertex should add up to one, or its position is scaled towards
// or away from the origin.
void skin(Buf& surface, const PerBone<M4>& moves) {
    for (std::size_t vertex = 0; vertex < surface.positions.size(); ++vertex) {
        V3 position;
        V3 normal;
        for (std::size_t slot = 0; slot < Joints{}.size(); ++slot) {
            const M4& move = moves[surface.bones[vertex][slot]];
            const float weight = surface.weights[vertex][slot];
            position += move * surface.positions[vertex] * weight;
            normal += move.basis * surface.normals[vertex] * weight;
        }
        surface.positions[vertex] = position;
        // What a bone scales to nothing must leave no outline either.
        surface.normals[vertex] = normalised(normal, {});
    }
}

}  // namespace

M4 bone_pose(const Quat& rotation, V3 position, float scale) {
    const V3 axis{rotation.x, rotation.y, rotation.z};
    // The axis part's length is the sine of half the angle and w its cosine: 0.7071 for both gives
    // 2 * 45 = 90 degrees.
    const M3 turn = M3::about(normalised(axis), 2 * std::atan2(length(axis), rotation.w));
    return Place{position, turn, V3::all(scale)}.transform();
}

PerBone<M4> bone_poses(const BoneFrame& frame) {
    PerBone<M4> poses;
    for (const Bone bone : enum_values<Bone>) {
        poses[bone] = bone_pose(frame.rotations[bone], frame.positions[bone], frame.scales[bone]);
    }
    return poses;
}

PerBone<M4> placed(const PerBone<M4>& poses, const M4& node) {
    PerBone<M4> places;
    for (const Bone bone : enum_values<Bone>) {
        const std::optional<Bone> parent = BONES[bone].parent;
        // Reads the parent's finished place, so Bone must list parents before their children.
        places[bone] = (parent ? places[*parent] : node) * poses[bone];
    }
    return places;
}

Surfaces posed(Surfaces figure, const PerBone<V3>& joints, const PerBone<M4>& poses, const M4& node) {
    PerBone<M4> moves = placed(poses, node);
    // Moves the joint to the origin first, so that the bone turns the mesh about it: with a joint
    // at y = 1, a vertex at 1.2 counts as 0.2 along the bone.
    for (const Bone bone : enum_values<Bone>) moves[bone] = moves[bone] * M4{.origin = -joints[bone]};
    skin(figure.body, moves);
    skin(figure.ink, moves);
    return figure;
}

}  // namespace ithmoor::portrait
