#include "toon/rig/clearance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>

#include "base/smoothstep.h"
#include "toon/math/scalar.h"
#include "toon/rig/limbs.h"
#include "toon/wardrobe/drape.h"
#include "toon/wardrobe/garments.h"

namespace ithmoor::toon::rig {
namespace {

constexpr int MOST_NUDGES = 40;
constexpr float ARM_GAP = 0.035f;
constexpr float SHIELD_GAP = 0.025f;
/// The shield on the back rests on the rearmost of what is worn behind it, with no more room than rounding needs.
constexpr float SHIELD_REST = 0.005f;

/// How the scabbard may swing on its belt.
struct ScabbardSwing {
    float clearance;  ///< Of its belt end and tip above the ground: the sheath's half width and a little more.
    float most;       ///< Radians; about as far as lying along the ground behind a seated body.
};

constexpr ScabbardSwing SCABBARD{.clearance = 0.04f, .most = 1.4f};

/// How high above the ground a hem is kept when the body sits low.
constexpr float HEM_CLEARANCE = 0.003f;

/// How much further than it is gathered up the hem may dip before the pivot while the body goes down, before the cloth
/// begins to lie back for it, and how much deeper it dips before the cloth lies back in full for it. Laid back by part
/// of the way, it would dip deeper still, so this is crossed quickly, but never in one jump.
constexpr float FRONT_GATHERED = 0.08f;
constexpr float FRONT_LAID_BACK = 0.08f;
/// How far before the pivot a point of the hem lies before the long way round counts only as it dips.
constexpr float FRONT_DEPTH = 0.05f;

/// A share of a point's weight below which raising its bone would move it too little to help.
constexpr float SLIGHT_SHARE = 0.1f;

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

    /// `move` takes the box to where it is.
    void add_box(const Bounds& box, const M4& move = {}) {
        // Each bit of a corner's index stands for an axis, so an edge joins two corners that differ in one bit.
        std::array<V3, 8> corners;
        for (std::size_t at = 0; at < corners.size(); ++at) {
            const V3 corner{(at & 1 ? box.max : box.min).x, (at & 2 ? box.max : box.min).y,
                            (at & 4 ? box.max : box.min).z};
            corners[at] = move * corner;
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

std::array<V3, 4> bottom_corners(const Bounds& box) {
    return {{{box.min.x, box.min.y, box.min.z},
             {box.min.x, box.min.y, box.max.z},
             {box.max.x, box.min.y, box.min.z},
             {box.max.x, box.min.y, box.max.z}}};
}

/// The height above the ground of a point of the body's space.
float height_in(const M4& body, V3 point) { return (body * point).y; }

/// The swings about `pivot`, positive backwards, that lift `point` of the body's space to `height` above the ground.
/// Swinging back by b turns the offset d from the pivot into (d.x, d.y cos b + d.z sin b, d.z cos b - d.y sin b), so
/// the point's height is a fixed part plus a cos b + c sin b: highest at b = atan2(c, a), and falling off on either
/// side of it as the cosine does. None while the point is high enough unswung.
struct Swings {
    float highest;   ///< The swing that lifts the point most.
    float spare;     ///< How far either side of that it is still lifted enough.
    float short_by;  ///< How far below `height` the point is unswung, in metres.
    float ahead;     ///< How far before the pivot it lies, across the swing, in metres; negative behind it.
};

std::optional<Swings> swings_to_lift(const M4& body, V3 pivot, V3 point, float height) {
    const V3 up = body.basis.rows[1];
    const V3 offset = point - pivot;
    const float wanted = height - (body.origin.y + dot(up, pivot) + up.x * offset.x);
    const float a = up.y * offset.y + up.z * offset.z;
    // Most points hang clear, and need nothing more worked out.
    if (!(a < wanted)) return std::nullopt;
    const float c = up.y * offset.z - up.z * offset.y;
    const float reach = std::hypot(a, c);
    if (!(reach > 0)) return std::nullopt;
    return Swings{.highest = std::atan2(c, a),
                  .spare = wanted < reach ? std::acos(wanted / reach) : 0,
                  .short_by = wanted - a,
                  .ahead = -c};
}

/// The least swing either way, in radians and positive backwards, that lifts `point` to `height`.
float swing_to_lift(const M4& body, V3 pivot, V3 point, float height) {
    const std::optional<Swings> swings = swings_to_lift(body, pivot, point, height);
    if (!swings) return 0;
    return swings->highest > 0 ? swings->highest - swings->spare : swings->highest + swings->spare;
}

/// The swing backwards that keeps `point` at `height`, never more than a quarter turn, beyond which cloth would stand
/// up off the ground behind rather than lie back on it. A point before the pivot rises most swung forwards, and a swing
/// back first lowers it: backwards it is reached only the long way round, some twice its angle before the pivot even
/// when it hardly dips. So the cloth lies back for it only as it dips deeper than the hem is easily gathered up, and
/// by degrees as it dips further.
float back_swing_to_lift(const M4& body, V3 pivot, V3 point, float height) {
    const std::optional<Swings> swings = swings_to_lift(body, pivot, point, height);
    if (!swings) return 0;
    const float least = swings->highest - swings->spare;
    if (swings->highest >= 0) return std::clamp(least, 0.0f, PI / 2);
    // Just before the pivot the long way round is hardly longer than the short one just behind it.
    const float near_pivot = 1 - smoothstep(swings->ahead / FRONT_DEPTH);
    const float dipping = smoothstep((swings->short_by - FRONT_GATHERED) / FRONT_LAID_BACK);
    return std::min(least + 2 * PI, PI / 2) * std::max(near_pivot, dipping);
}

/// The least swing forwards, in radians and so negative, that keeps `point` at `height`, never more than a quarter
/// turn; none for a point behind the pivot, which a swing forwards lowers first. Such a point comes round before the
/// pivot as the body tips back, and what it asks grows from nothing as it does.
float forward_swing_to_lift(const M4& body, V3 pivot, V3 point, float height) {
    const std::optional<Swings> swings = swings_to_lift(body, pivot, point, height);
    if (!swings || swings->highest >= 0) return 0;
    return std::max(swings->highest + swings->spare, -PI / 2) * smoothstep(swings->ahead / FRONT_DEPTH);
}

/// The cloth that the back flap takes over from the body is handed over in a smooth step, which folds where it is
/// steepest, halfway down, once what the flap carries rises by two thirds of the step's height.
constexpr float FOLDS_PAST = wardrobe::HANDED_OVER / 1.5f;

/// How a point of cloth lies as the bones that carry it are placed: its height above the ground, and the share of it
/// that one of its bones carries.
struct Carried {
    float height = 0;
    float share = 0;
};

/// The bones that carry `point` are placed as `moved` says, and whatever else carries it as the trunk does at rest.
Carried carried_by(const RigInfo& rig, const LimbProbe& point, Bone bone, const M4& body,
                   std::span<const Placed> moved) {
    const auto place = [&](Bone carrier) {
        for (const Placed& each : moved) {
            if (each.bone == carrier) return each.place;
        }
        return body * rig.skel.rests[carrier];
    };
    Carried carried;
    for (std::size_t slot = 0; slot < point.joints.size(); ++slot) {
        const float weight = point.weights[slot];
        if (weight <= 0) continue;
        if (point.joints[slot] == bone) carried.share += weight;
        carried.height += weight * height_in(place(point.joints[slot]), point.offsets[slot]);
    }
    return carried;
}

/// How high above the ground a point of the cloth lies as the cloth swings back by b about its pivot: a fixed part
/// plus `along` cos b + `across` sin b (see `swings_to_lift`).
struct SwungHeight {
    float fixed;
    float along;
    float across;

    [[nodiscard]] float at(float cosine, float sine) const { return fixed + along * cosine + across * sine; }
};

SwungHeight swung_height(const M4& body, V3 pivot, V3 point) {
    const V3 up = body.basis.rows[1];
    const V3 offset = point - pivot;
    return {.fixed = body.origin.y + dot(up, pivot) + up.x * offset.x,
            .along = up.y * offset.y + up.z * offset.z,
            .across = up.y * offset.z - up.z * offset.y};
}

/// The points of a cloth that come nearest the ground, each as its height changes with the swing.
class SwungCloth {
public:
    void add(const SwungHeight& point) {
        if (count_ < points_.size()) points_[count_++] = point;
    }

    /// The height of the lowest point once swung back by `swing`.
    [[nodiscard]] float lowest(float swing) const {
        // Mostly the cloth is asked to hang as it does.
        const float cosine = swing == 0 ? 1 : std::cos(swing);
        const float sine = swing == 0 ? 0 : std::sin(swing);
        float lowest = std::numeric_limits<float>::infinity();
        for (std::size_t at = 0; at < count_; ++at) lowest = std::min(lowest, points_[at].at(cosine, sine));
        return lowest;
    }

    [[nodiscard]] bool empty() const { return count_ == 0; }

private:
    // The hem's points, one for each way that the survey looks, and the corners of the rear.
    std::array<SwungHeight, 24> points_;  // Only the first `count_` are set.
    std::size_t count_ = 0;
};

/// Steps of the search over the swing, from a quarter turn forwards to a quarter turn back, and rounds that narrow
/// down the step found.
constexpr int SWING_STEPS = 30;
constexpr int NARROWING_ROUNDS = 6;

float swing_at_step(int step) { return PI * (static_cast<float>(step) / SWING_STEPS - 0.5f); }

/// Between `clear`, where the cloth keeps `height`, and `short_of`, where it does not, where it begins to.
float edge_of_clearing(const SwungCloth& cloth, float height, float clear, float short_of) {
    for (int round = 0; round < NARROWING_ROUNDS; ++round) {
        const float middle = (clear + short_of) / 2;
        (cloth.lowest(middle) >= height ? clear : short_of) = middle;
    }
    return clear;
}

/// Near the step `best`, the swing that holds the lowest point highest.
float highest_lowest(const SwungCloth& cloth, int best) {
    float from = swing_at_step(std::max(best - 1, 0));
    float to = swing_at_step(std::min(best + 1, SWING_STEPS));
    for (int round = 0; round < NARROWING_ROUNDS; ++round) {
        const float third = (to - from) / 3;
        if (cloth.lowest(from + third) < cloth.lowest(to - third)) {
            from += third;
        } else {
            to -= third;
        }
    }
    return (from + to) / 2;
}

}  // namespace

void clear_arms(Pose& pose, const RigInfo& rig) {
    for (const Side& side : SIDES) {
        const std::optional<Bounds>& obstacle = side.pick(rig.gear.scabbard, rig.gear.satchel);
        if (obstacle) pose.set_arm(side, cleared(pose.arm(side), rig, side, *obstacle));
    }
}

std::optional<M4> scabbard_swing(const RigInfo& rig, const M4& body) {
    if (!rig.gear.scabbard) return std::nullopt;
    const Bounds& box = *rig.gear.scabbard;
    // It hangs from the belt at the top front of its box; the tip is at the bottom back.
    const V3 belt{0, box.max.y, box.min.z};
    const std::array<V3, 2> tips{V3{box.min.x, box.min.y, box.max.z}, V3{box.max.x, box.min.y, box.max.z}};
    float swing = 0;
    for (const V3 tip : tips) {
        const float needed = swing_to_lift(body, belt, tip, SCABBARD.clearance);
        if (std::abs(needed) > std::abs(swing)) swing = needed;
    }
    const M3 turn = M3::about_x(-std::clamp(swing, -SCABBARD.most, SCABBARD.most));
    M4 hung = turned_about(turn, belt);

    // Lying on its back, the body would bury even the belt's end, so the whole of it is lifted clear.
    float lowest = height_in(body, belt);
    for (const V3 tip : tips) lowest = std::min(lowest, height_in(body, hung * tip));
    const float lift = SCABBARD.clearance - lowest;
    if (lift > 0) hung.origin += lift * body.basis.rows[1];
    if (swing == 0 && lift <= 0) return std::nullopt;
    return hung;
}

M4 turned_about(const M3& turn, V3 point) { return {.basis = turn, .origin = point - turn * point}; }

V3 swing_pivot(const RigInfo& rig, Bone bone) {
    // Below the cloak's joint, at the back's depth across the chest.
    const V3 joint = rig.skel.offsets[bone];
    if (bone != Bone::Cloak) return joint;
    return joint + V3{0, -wardrobe::extras::CLOAK_LEAVES_BACK, rig.dims.chest_r * rig.dims.depth};
}

float lift_off_ground(const RigInfo& rig, Bone bone, const std::optional<Bounds>& cloth, const M4& body,
                      float gathered) {
    if (!cloth) return 0;
    const V3 pivot = swing_pivot(rig, bone);
    float swing = 0;
    for (const V3 corner : bottom_corners(*cloth)) {
        swing = std::max(swing, swing_to_lift(body, pivot, corner, HEM_CLEARANCE - gathered));
    }
    return swing;
}

float tip_off_ground(const RigInfo& rig, Bone bone, const std::optional<Bounds>& cloth, const M4& body) {
    if (!cloth) return 0;
    const V3 pivot = swing_pivot(rig, bone);
    float swing = 0;
    for (const V3 corner : bottom_corners(*cloth)) {
        swing = std::min(swing, forward_swing_to_lift(body, pivot, corner, HEM_CLEARANCE));
    }
    return swing;
}

float lift_hem_off_ground(const RigInfo& rig, Bone bone, std::span<const LimbProbe> hem, const M4& body,
                          float gathered) {
    const V3 pivot = swing_pivot(rig, bone);
    float swing = 0;
    for (const LimbProbe& point : hem) {
        // At rest, each of its bones puts it in the same place.
        const V3 at_rest = rig.skel.rests[point.joints[0]] * point.offsets[0];
        swing = std::max(swing, back_swing_to_lift(body, pivot, at_rest, HEM_CLEARANCE - gathered));
    }
    return swing;
}

float swing_clearing_ground(const RigInfo& rig, Bone bone, std::span<const LimbProbe> hem,
                            const std::optional<Bounds>& cloth, const M4& body, float gathered, float swing,
                            bool forwards) {
    const V3 pivot = swing_pivot(rig, bone);
    SwungCloth swung;
    for (const LimbProbe& point : hem) {
        // At rest, each of its bones puts it in the same place.
        swung.add(swung_height(body, pivot, rig.skel.rests[point.joints[0]] * point.offsets[0]));
    }
    if (cloth) {
        for (const V3 corner : bottom_corners(*cloth)) swung.add(swung_height(body, pivot, corner));
    }
    const float height = HEM_CLEARANCE - gathered;
    if (swung.empty() || swung.lowest(swing) >= height) return swing;

    // Parts of the cloth may ask for a swing back and others for one forwards at the same time, and a rigid bone can do
    // only one: the swing nearest the one asked for that keeps it all clear, or else the one that keeps it clearest.
    // It keeps to the way it is asked to swing: a cloak tipped forwards under a body that sits upright would soon have
    // to swing all the way back, through the ground, as the body sinks further, and one laid back under a body that
    // falls back would have to come all the way forwards.
    const auto nearer = [&](float each, std::optional<int> than) {
        if (!than) return true;
        const float other = swing_at_step(*than);
        const bool each_keeps_way = (each < 0) == forwards || each == 0;
        const bool other_keeps_way = (other < 0) == forwards || other == 0;
        if (each_keeps_way != other_keeps_way) return each_keeps_way;
        return std::abs(each - swing) < std::abs(other - swing);
    };
    std::optional<int> nearest_clear;
    int best = 0;
    float best_lowest = -std::numeric_limits<float>::infinity();
    for (int step = 0; step <= SWING_STEPS; ++step) {
        const float each = swing_at_step(step);
        const float lowest = swung.lowest(each);
        if (lowest > best_lowest) {
            best_lowest = lowest;
            best = step;
        }
        if (lowest >= height && nearer(each, nearest_clear)) nearest_clear = step;
    }
    if (!nearest_clear) return highest_lowest(swung, best);
    const float clear = swing_at_step(*nearest_clear);
    const float toward =
        clear < swing ? std::min(clear + PI / SWING_STEPS, swing) : std::max(clear - PI / SWING_STEPS, swing);
    return edge_of_clearing(swung, height, clear, toward);
}

float raise_off_ground(const RigInfo& rig, std::span<const LimbProbe> points, Bone raised, const M4& body,
                       std::span<const Placed> moved) {
    float raise = 0;
    for (const LimbProbe& point : points) {
        const Carried carried = carried_by(rig, point, raised, body, moved);
        // What the raised bone hardly carries is another's to keep off the ground.
        if (carried.share > SLIGHT_SHARE) raise = std::max(raise, (HEM_CLEARANCE - carried.height) / carried.share);
    }
    return raise;
}

M4 hang_back_flap(const RigInfo& rig, float swing, const M4& body, const M4& front_flap) {
    const V3 joint = rig.skel.offsets[Bone::FlapBack];
    // As a bone, from its joint.
    M4 flap{.basis = M3::about_x(swing), .origin = joint};
    const std::optional<Bounds>& cloth = rig.gear.back.flap;
    if (!cloth || rig.gear.skirt) return flap;
    const V3 seat{0, 0, cloth->max.z};
    const V3 moved = flap * seat - (joint + seat);
    const float rise = dot(moved, body.basis.rows[1]);
    float drop = rise - FOLDS_PAST;
    if (drop <= 0) return flap;
    const std::array<Placed, 2> flaps{{{Bone::FlapFront, front_flap}, {Bone::FlapBack, body * flap}}};
    for (const LimbProbe& point : rig.gear.back_hem) {
        const Carried carried = carried_by(rig, point, Bone::FlapBack, body, flaps);
        if (carried.share <= SLIGHT_SHARE) continue;
        if (carried.height >= HEM_CLEARANCE) {
            drop = std::min(drop, (carried.height - HEM_CLEARANCE) / carried.share);
        } else if (carried_by(rig, point, Bone::FlapFront, body, flaps).share <= SLIGHT_SHARE) {
            // As low as it may come already, and none of it is the front flap's, which is raised for what it carries.
            return flap;
        }
    }
    // Turned about the hips, the rear of the seat comes forward as well as up. Let down straight down alone, the flap
    // would draw the cloth that it takes over in under the seat, so it comes back the way the seat went, by as large a
    // share of the way as it comes down of the seat's rise.
    if (drop > 0) flap.origin -= drop / rise * moved;
    return flap;
}

V3 shield_back_position(const RigInfo& rig, const M4& back_flap, const M4& cloak) {
    const Gear& gear = rig.gear;
    V3 position = rig.skel.offsets[Bone::ShieldBack];
    if (!gear.shield_back) return position;
    const Bounds& shield = *gear.shield_back;

    RearmostPoint cloth(shield.min.y, shield.max.y);
    if (gear.back.torso) cloth.add_box(*gear.back.torso);
    if (gear.back.flap) cloth.add_box(*gear.back.flap, back_flap);
    if (gear.back.cloak) cloth.add_box(*gear.back.cloak, cloak);
    position.z = std::max(cloth.z().value_or(0) + SHIELD_REST - shield.min.z, 0.0f);
    if (gear.satchel) position.x = std::min(gear.satchel->min.x - SHIELD_GAP - shield.max.x, 0.0f);
    return position;
}

}  // namespace ithmoor::toon::rig
