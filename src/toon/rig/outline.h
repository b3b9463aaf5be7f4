#pragma once

#include <array>
#include <optional>
#include <vector>

#include "toon/body/fit.h"
#include "toon/rig/bone_frame.h"
#include "toon/rig/gear.h"
#include "toon/rig/rig_info.h"

// How far a figure reaches, with all that it wears, kept small enough to pose every frame.

namespace ithmoor::toon::rig {

/// Gathers the outline of a figure from its vertices at rest. It begins with what no piece holds: the bare head and
/// the bare soles.
class OutlineSurvey {
public:
    explicit OutlineSurvey(const Fit& fit);

    /// One vertex at its rest position on the character.
    void add(V3 position, const Joints& joints, const Weights& weights);

    [[nodiscard]] Outline finish() &&;

private:
    /// The directions in which the outline of each bone is kept, evenly all round.
    static constexpr std::size_t DIRECTIONS = 98;

    /// The directions in which a sole is kept: down, and towards its ends and edges.
    static constexpr std::size_t SOLE_DIRECTIONS = 15;

    struct Extreme {
        float reach;
        LimbProbe point;
    };

    using Extremes = std::array<std::optional<Extreme>, DIRECTIONS>;

    static void keep(std::optional<Extreme>& extreme, float reach, const LimbProbe& point);

    const Fit& fit_;
    std::vector<Extremes> by_bone_;
    std::array<std::array<std::optional<Extreme>, SOLE_DIRECTIONS>, 2> soles_;
};

/// The height above the ground of the lowest point of the outline with the bones at `frame`. What a bone scales to
/// nothing is not there.
[[nodiscard]] float lowest_point(const RigInfo& rig, const BoneFrame& frame);

}  // namespace ithmoor::toon::rig
