#include "toon/rig/outline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "toon/math/scalar.h"
#include "toon/rig/limbs.h"

namespace ithmoor::toon::rig {
namespace {

/// The directions from the centre of a cube to the points of a grid on its faces, four squares to a side: some 13
/// degrees apart, which leaves a long limb's lowest point within a few millimetres of one of them.
constexpr auto CUBE_DIRECTIONS = [] {
    constexpr int HALF = 2;
    std::array<V3, 98> directions{};
    std::size_t at = 0;
    for (int x = -HALF; x <= HALF; ++x) {
        for (int y = -HALF; y <= HALF; ++y) {
            for (int z = -HALF; z <= HALF; ++z) {
                const bool on_face = std::max({std::abs(x), std::abs(y), std::abs(z)}) == HALF;
                if (on_face) directions[at++] = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
            }
        }
    }
    return directions;
}();

/// Down, and down towards the heel, the toe, either edge and the corners between, steeply and gently: a rolling foot
/// rests on one of these.
constexpr auto SOLE_WAYS = [] {
    std::array<V3, 15> ways{};
    std::size_t at = 0;
    for (const float across : {-0.5f, 0.0f, 0.5f}) {
        for (const float along : {-2.0f, -0.5f, 0.0f, 0.5f, 2.0f}) ways[at++] = {across, -1, along};
    }
    return ways;
}();

/// How finely the bare head is sampled: it is smooth, and only its outermost points count.
constexpr int HEAD_RINGS = 12;
constexpr int HEAD_SEGMENTS = 16;

Bone heaviest(const Joints& joints, const Weights& weights) {
    return joints[static_cast<std::size_t>(std::max_element(weights.begin(), weights.end()) - weights.begin())];
}

constexpr Joints ONLY_BONE(Bone bone) { return {bone, Bone::Body, Bone::Body, Bone::Body}; }
constexpr Weights RIGID{1, 0, 0, 0};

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

OutlineSurvey::OutlineSurvey(const Fit& fit) : fit_(fit), by_bone_(enum_values<Bone>.size()) {
    const Egg egg = fit.dims.egg();
    const V3 head = fit.joints[Bone::Head];
    for (int ring = 0; ring <= HEAD_RINGS; ++ring) {
        const float polar = PI * static_cast<float>(ring) / HEAD_RINGS;
        for (int segment = 0; segment < HEAD_SEGMENTS; ++segment) {
            const float azimuth = 2 * PI * static_cast<float>(segment) / HEAD_SEGMENTS;
            add(head + egg.point(polar, azimuth, 0), ONLY_BONE(Bone::Head), RIGID);
        }
    }
    const V3 heel{0, -fit.dims.ankle_y, heel_length(fit.dims)};
    const V3 toe{0, -fit.dims.ankle_y, -toe_length(fit.dims)};
    for (const Side& side : SIDES) {
        for (const V3 end : {heel, toe}) add(fit.joints[side.foot] + end, ONLY_BONE(side.foot), RIGID);
    }
}

void OutlineSurvey::keep(std::optional<Extreme>& extreme, float reach, const LimbProbe& point) {
    if (!extreme || reach > extreme->reach) extreme = Extreme{reach, point};
}

void OutlineSurvey::add(V3 position, const Joints& joints, const Weights& weights) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return;
    LimbProbe point{.weights = weights, .joints = joints};
    for (std::size_t slot = 0; slot < joints.size(); ++slot) point.offsets[slot] = position - fit_.joints[joints[slot]];

    const Bone bone = heaviest(joints, weights);
    Extremes& extremes = by_bone_[static_cast<std::size_t>(bone)];
    for (std::size_t way = 0; way < DIRECTIONS; ++way) keep(extremes[way], dot(CUBE_DIRECTIONS[way], position), point);
    for (const Side& side : SIDES) {
        if (bone != side.foot) continue;
        auto& sole = side.pick(soles_[0], soles_[1]);
        for (std::size_t way = 0; way < SOLE_DIRECTIONS; ++way) keep(sole[way], dot(SOLE_WAYS[way], position), point);
    }
}

Outline OutlineSurvey::finish() && {
    Outline outline;
    const auto already = [&](const LimbProbe& point) {
        return std::ranges::any_of(outline.points, [&](const LimbProbe& kept) {
            return kept.joints == point.joints && kept.weights == point.weights && kept.offsets == point.offsets;
        });
    };
    for (const Extremes& extremes : by_bone_) {
        for (const std::optional<Extreme>& extreme : extremes) {
            if (extreme && !already(extreme->point)) outline.points.push_back(extreme->point);
        }
    }
    for (const Side& side : SIDES) {
        std::vector<V3>& kept = side.pick(outline.soles[0], outline.soles[1]);
        for (const std::optional<Extreme>& extreme : side.pick(soles_[0], soles_[1])) {
            if (!extreme) continue;
            // Relative to the ankle, as the foot's bone carries it.
            const V3 from_ankle =
                extreme->point.offsets[0] + fit_.joints[extreme->point.joints[0]] - fit_.joints[side.foot];
            if (std::ranges::find(kept, from_ankle) == kept.end()) kept.push_back(from_ankle);
        }
    }
    return outline;
}

}  // namespace ithmoor::toon::rig
