#include "toon/rig/clearance.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "toon/math/scalar.h"
#include "toon/rig/limbs.h"

namespace ithmoor::toon::rig {
namespace {

constexpr int MOST_NUDGES = 40;
constexpr float ARM_GAP = 0.035f;
constexpr float SHIELD_GAP = 0.025f;

V3 position_of(const LimbProbe& probe, const PerBone<M4>& bones) {
    V3 position;
    for (std::size_t slot = 0; slot < probe.joints.size(); ++slot) {
        const float weight = probe.weights[slot];
        if (weight > 0) position += weight * (bones[probe.joints[slot]] * probe.offsets[slot]);
    }
    return position;
}

/// The index of some probe that is in the box. The search begins at `first` and wraps round.
std::optional<std::size_t> probe_inside(const Bounds& box, std::span<const LimbProbe> probes, const PerBone<M4>& bones,
                                        std::size_t first) {
    for (std::size_t at = first; at < first + probes.size(); ++at) {
        const std::size_t index = at < probes.size() ? at : at - probes.size();
        if (box.contains(position_of(probes[index], bones))) return index;
    }
    return std::nullopt;
}

ArmAngles cleared(ArmAngles arm, const RigInfo& rig, const Side& side, const Bounds& obstacle) {
    const Bounds box = obstacle.grown(ARM_GAP);
    PerBone<M4> bones = rig.skel.rests;
    // A probe that was inside before a nudge mostly still is, so trying it first spares all but the last full search.
    std::optional<std::size_t> culprit = 0;
    for (int nudge = 0; nudge < MOST_NUDGES; ++nudge) {
        const auto [upper_arm, forearm, hand] = arm_bones(rig.dims, arm, side);
        bones[side.arm] = upper_arm;
        bones[side.elbow] = forearm;
        bones[side.hand] = hand;
        culprit = probe_inside(box, side.pick(rig.gear.left, rig.gear.right), bones, *culprit);
        if (!culprit) break;
        arm.shoulder += {.x = 0.02f, .z = 0.004f * side.sign};
        arm.elbow.x += 0.015f;
    }
    return arm;
}

/// Finds the greatest z that boxes have between two heights.
class RearmostPoint {
public:
    RearmostPoint(float low, float high) : low_(low), high_(high) {}

    [[nodiscard]] std::optional<float> z() const { return z_; }

    void add_box(const Bounds& box, const M3& rotation = {}, V3 pivot = {}) {
        // Each bit of a corner's index stands for an axis, so an edge joins two corners that differ in one bit.
        std::array<V3, 8> corners;
        for (std::size_t at = 0; at < corners.size(); ++at) {
            const V3 corner{(at & 1 ? box.max : box.min).x, (at & 2 ? box.max : box.min).y,
                            (at & 4 ? box.max : box.min).z};
            corners[at] = rotation * (corner - pivot) + pivot;
        }
        for (std::size_t at = 0; at < corners.size(); ++at) {
            if (low_ <= corners[at].y && corners[at].y <= high_) add(corners[at].z);
            for (const std::size_t axis : {1, 2, 4}) {
                if (at & axis) add_edge(corners[at ^ axis], corners[at]);
            }
        }
    }

private:
    void add_edge(V3 from, V3 to) {
        for (const float y : {low_, high_}) {
            if ((from.y < y) != (to.y < y)) add(lerp(from.z, to.z, (y - from.y) / (to.y - from.y)));
        }
    }

    void add(float z) { z_ = std::max(z_.value_or(z), z); }

    float low_;
    float high_;
    std::optional<float> z_;
};

}  // namespace

void clear_arms(Pose& pose, const RigInfo& rig) {
    for (const Side& side : SIDES) {
        const std::optional<Bounds>& obstacle = side.pick(rig.gear.scabbard, rig.gear.satchel);
        if (obstacle) pose.set_arm(side, cleared(pose.arm(side), rig, side, *obstacle));
    }
}

V3 shield_back_position(const RigInfo& rig, const M3& back_flap, const M3& cloak) {
    const Gear& gear = rig.gear;
    V3 position = rig.skel.offsets[Bone::ShieldBack];
    if (!gear.shield_back) return position;
    const Bounds& shield = *gear.shield_back;

    RearmostPoint cloth(shield.min.y, shield.max.y);
    if (gear.back.torso) cloth.add_box(*gear.back.torso);
    if (gear.back.flap) cloth.add_box(*gear.back.flap, back_flap, rig.skel.offsets[Bone::FlapBack]);
    if (gear.back.cloak) cloth.add_box(*gear.back.cloak, cloak, rig.skel.offsets[Bone::Cloak]);
    position.z = std::max(cloth.z().value_or(0) + SHIELD_GAP - shield.min.z, 0.0f);
    if (gear.satchel) position.x = std::min(gear.satchel->min.x - SHIELD_GAP - shield.max.x, 0.0f);
    return position;
}

}  // namespace ithmoor::toon::rig
