#include "toon/rig/outline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "toon/math/scalar.h"
#include "toon/rig/collapse.h"
#include "toon/rig/limbs.h"

namespace ithmoor::toon::rig {
namespace {

/// Straight down, and down towards the heel, the toe, either edge and the corners between.
constexpr auto SOLE_DIRECTIONS = [] {
    std::array<V3, 15> ways{};
    std::size_t at = 0;
    for (const float across : {-0.5f, 0.0f, 0.5f}) {
        for (const float along : {-2.0f, -0.5f, 0.0f, 0.5f, 2.0f}) ways[at++] = {across, -1, along};
    }
    return ways;
}();

/// The way to the ground of each bone of a figure lying down is the same for every figure.
const PerBone<V3>& downwards_of_lying() {
    static const PerBone<V3> downwards = lying_downwards();
    return downwards;
}

/// How finely the bare head is sampled: it is smooth, and only its outermost points count.
constexpr int HEAD_RINGS = 8;
constexpr int HEAD_SEGMENTS = 12;

Bone heaviest(const Joints& joints, const Weights& weights) {
    return joints[static_cast<std::size_t>(std::max_element(weights.begin(), weights.end()) - weights.begin())];
}

M3 rotation_of(const Quat& turn) {
    const V3 axis{turn.x, turn.y, turn.z};
    return M3::about(normalised(axis), 2 * std::atan2(length(axis), turn.w));
}

/// Where each bone takes the points that it carries, in the skeleton's space.
PerBone<M4> placed(const BoneFrame& frame) {
    PerBone<M4> places;
    for (const Bone bone : enum_values<Bone>) {
        const M4 local{.basis = rotation_of(frame.rotations[bone]), .origin = frame.positions[bone]};
        const std::optional<Bone> parent = BONES[bone].parent;
        places[bone] = parent ? places[*parent] * local : local;
    }
    return places;
}

}  // namespace

float lowest_point(const RigInfo& rig, const BoneFrame& frame) {
    const PerBone<M4> places = placed(frame);
    float lowest = std::numeric_limits<float>::infinity();
    for (const LimbProbe& point : rig.gear.outline.points) {
        const Bone bone = heaviest(point.joints, point.weights);
        if (frame.scales[bone] == 0) continue;
        float height = 0;
        for (std::size_t slot = 0; slot < point.joints.size(); ++slot) {
            height += point.weights[slot] * (places[point.joints[slot]] * point.offsets[slot]).y;
        }
        lowest = std::min(lowest, height);
    }
    return lowest;
}

LimbProbe OutlineSurvey::probe_of(const Vertex& vertex) const {
    LimbProbe probe{.weights = vertex.weights, .joints = vertex.joints};
    for (std::size_t slot = 0; slot < vertex.joints.size(); ++slot) {
        probe.offsets[slot] = vertex.position - fit_.joints[vertex.joints[slot]];
    }
    return probe;
}

OutlineSurvey::OutlineSurvey(const Fit& fit) : fit_(fit), downwards_(downwards_of_lying()) {
    const Egg egg = fit.dims.egg();
    const V3 head = fit.joints[Bone::Head];
    const BoneWeights on_head = BoneWeights::rigid(Bone::Head);
    for (int ring = 0; ring <= HEAD_RINGS; ++ring) {
        const float polar = PI * static_cast<float>(ring) / HEAD_RINGS;
        // At the crown every azimuth gives the same point.
        const int segments = ring == 0 ? 1 : HEAD_SEGMENTS;
        for (int segment = 0; segment < segments; ++segment) {
            const float azimuth = 2 * PI * static_cast<float>(segment) / HEAD_SEGMENTS;
            add(head + egg.point(polar, azimuth, 0), on_head.joints, on_head.weights);
        }
    }
    const V3 heel{0, -fit.dims.ankle_y, heel_length(fit.dims)};
    const V3 toe{0, -fit.dims.ankle_y, -toe_length(fit.dims)};
    for (const Side& side : SIDES) {
        const BoneWeights on_foot = BoneWeights::rigid(side.foot);
        for (const V3 end : {heel, toe}) add(fit.joints[side.foot] + end, on_foot.joints, on_foot.weights);
    }
}

void OutlineSurvey::add_to_sole(Sole& sole, V3 position, const Joints& joints, const Weights& weights) {
    // Unrolled, the ways share their products and most vertices, which reach no further any way, cost a compare each.
#pragma GCC unroll 15
    for (std::size_t way = 0; way < SOLE_WAYS; ++way) {
        sole[way].take(dot(SOLE_DIRECTIONS[way], position), position, joints, weights);
    }
}

Outline OutlineSurvey::finish() const {
    Outline outline;
    for (const Furthest& lowest : lying_.values) {
        if (lowest.vertex) outline.points.push_back(probe_of(*lowest.vertex));
    }
    for (const Side& side : SIDES) {
        std::vector<V3>& kept = side.pick(outline.soles[0], outline.soles[1]);
        for (const Furthest& furthest : side.pick(soles_[0], soles_[1])) {
            if (!furthest.vertex) continue;
            // Relative to the ankle, as the foot's bone carries it.
            const V3 from_ankle = furthest.vertex->position - fit_.joints[side.foot];
            if (std::ranges::find(kept, from_ankle) == kept.end()) kept.push_back(from_ankle);
        }
    }
    return outline;
}

}  // namespace ithmoor::toon::rig
