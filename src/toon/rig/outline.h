#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>

#include "toon/body/fit.h"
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

    /// One vertex of a piece, at its rest position on the character.
    void add(const Piece& piece, std::size_t vertex, V3 position);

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

    void add(V3 position, const Joints& joints, const Weights& weights);

    [[nodiscard]] LimbProbe probe_of(const Vertex& vertex) const;

    const Fit& fit_;
    PerBone<V3> downwards_;
    PerBone<Furthest> lying_;
    std::array<std::array<Furthest, SOLE_WAYS>, 2> soles_;
};

/// The height above the ground of the lowest point of the outline with the bones at `frame`. What a bone scales to
/// nothing is not there.
[[nodiscard]] float lowest_point(const RigInfo& rig, const BoneFrame& frame);

}  // namespace ithmoor::toon::rig
