#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>

#include "toon/body/fit.h"
#include "toon/dress/fitted.h"
#include "toon/mesh/piece.h"
#include "toon/rig/bone_frame.h"
#include "toon/rig/gear.h"
#include "toon/rig/rig_info.h"

// Where a figure, with all that it wears, comes nearest the ground.

namespace ithmoor::toon::rig {

/// Gathers a figure's outline from its vertices at rest. It begins with what no piece holds: the bare head and the bare
/// soles.
class OutlineSurvey {
public:
    explicit OutlineSurvey(const Fit& fit);

    /// Takes the vertices of one piece. Every vertex worn comes through here, so it is kept inline and light.
    class OfPiece {
    public:
        OfPiece(OutlineSurvey& survey, const Piece& piece)
            : survey_(survey), joints_(piece.joints), weights_(piece.weights) {
            // A rigid piece goes with its bone, whatever its vertices say.
            if (const std::optional<Bone> bone = dress::is_scabbard(piece) ? Bone::Scabbard : piece.bone) {
                rigid_ = BoneWeights::rigid(*bone);
            }
        }

        /// One vertex of the piece, at its rest position on the character.
        void add(std::size_t vertex, V3 position) {
            if (rigid_) {
                survey_.add(position, rigid_->joints, rigid_->weights);
            } else {
                survey_.add(position, joints_[vertex], weights_[vertex]);
            }
        }

    private:
        OutlineSurvey& survey_;
        std::span<const Joints> joints_;
        std::span<const Weights> weights_;
        std::optional<BoneWeights> rigid_;
    };

    [[nodiscard]] OfPiece of(const Piece& piece) { return {*this, piece}; }

    [[nodiscard]] Outline finish() const;

private:
    struct Vertex {
        V3 position;
        Joints joints;
        Weights weights;
    };

    /// The vertex that reaches furthest one way.
    struct Furthest {
        float reach = -std::numeric_limits<float>::infinity();
        std::optional<Vertex> vertex;

        void take(float out, V3 position, const Joints& joints, const Weights& weights) {
            if (out > reach) *this = {out, Vertex{position, joints, weights}};
        }
    };

    /// Down, and towards the heel, the toe, either edge and the corners between, steeply and gently: a rolling foot
    /// rests on one of these.
    static constexpr std::size_t SOLE_WAYS = 15;
    using Sole = std::array<Furthest, SOLE_WAYS>;

    void add(V3 position, const Joints& joints, const Weights& weights) {
        // By the first of its bones, which mostly carries it most.
        const Bone bone = joints.front();
        lying_[bone].take(dot(downwards_[bone], position), position, joints, weights);
        if (bone == Bone::FootL || bone == Bone::FootR) {
            add_to_sole(soles_[bone == Bone::FootL ? 0 : 1], position, joints, weights);
        }
    }

    static void add_to_sole(Sole& sole, V3 position, const Joints& joints, const Weights& weights);

    [[nodiscard]] LimbProbe probe_of(const Vertex& vertex) const;

    const Fit& fit_;
    PerBone<V3> downwards_;
    PerBone<Furthest> lying_;
    std::array<Sole, 2> soles_;
};

/// The height above the ground of the lowest point of the outline with the bones at `frame`. What a bone scales to
/// nothing is not there.
[[nodiscard]] float lowest_point(const RigInfo& rig, const BoneFrame& frame);

}  // namespace ithmoor::toon::rig
