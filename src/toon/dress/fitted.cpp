#include "toon/dress/fitted.h"

#include <algorithm>
#include <cmath>

#include "toon/math/scalar.h"

namespace ithmoor::toon::dress {
namespace {

using namespace std::string_view_literals;

/// How something that hangs beside a hip moves from the reference body to the character.
struct HipHanging {
    float modelled_x;  ///< From the centre line of the reference body to its middle.
    float clearance;   ///< From the character's side to its middle.
    float setback;     ///< Backwards, out of the way of the arm.
};

constexpr HipHanging SWORD{.modelled_x = 0.205f, .clearance = 0.065f, .setback = 0.12f};
constexpr HipHanging SATCHEL{.modelled_x = 0.196f, .clearance = 0.07f, .setback = 0.16f};

/// The arm shield's boards sit this much lower than its handle.
constexpr float SHIELD_DROP = 0.035f;

V3 at_left_hip(const Fit& fit, V3 stored) {
    const Dims& dims = fit.dims;
    const float half_width = std::max({dims.hip_x + dims.thigh_r, dims.pelvis_r, dims.waist_r});
    return {stored.x + SWORD.modelled_x - (half_width + SWORD.clearance), stored.y + dims.hip_y - fit.ref_dims.hip_y,
            stored.z + SWORD.setback};
}

V3 at_right_hip(const Fit& fit, V3 stored) {
    const Dims& dims = fit.dims;
    const float half_width = std::max(dims.pelvis_r, dims.waist_r);
    return {stored.x + half_width + SATCHEL.clearance - SATCHEL.modelled_x, stored.y + dims.hip_y - fit.ref_dims.hip_y,
            stored.z + SATCHEL.setback};
}

/// 1 for the satchel's bag, and fading to 0 up its strap.
float pull_of_bag(const Fit& fit, V3 stored) {
    if (in_satchel_bag(fit, stored)) return 1;
    const float outwards = clamp01((stored.x - 0.06f) / 0.09f);
    const float downwards = clamp01((fit.ref_dims.hip_y + 0.24f - stored.y) / 0.13f);
    return outwards * downwards;
}

V3 at_shoulder_height(const Fit& fit, V3 stored) {
    return {stored.x, stored.y + fit.dims.shoulder_y - fit.ref_dims.shoulder_y, stored.z};
}

V3 on_upper_back(const Fit& fit, V3 stored) {
    constexpr BoneWeights TRUNK = BoneWeights::rigid(Bone::Body);
    const V3 anchor{0, fit.ref_dims.hip_y + 0.4f, 0.2f};
    return stored + (fit.point(anchor, TRUNK.joints, TRUNK.weights) - anchor);
}

V3 at_joint(const Fit& fit, const Piece& piece, std::size_t vertex) {
    V3 position = piece.positions[vertex] + fit.joints[piece.bone.value_or(Bone::Body)];
    if (piece.name == "shield_arm"sv && piece.zones[vertex] != Zone::Fixed) position.y -= SHIELD_DROP;
    return position;
}

/// All faces are equally tall; heads differ in the crown above the brow.
V3 on_head(const Fit& fit, V3 stored) {
    constexpr float REFERENCE_BROW = 0.236f;
    constexpr float BROW = 0.235f;
    const V3 from_joint = stored - fit.ref_joints[Bone::Head];
    const float height = from_joint.y <= REFERENCE_BROW ? (from_joint.y - 0.012f) * 0.238f / 0.224f - 0.003f
                                                        : (from_joint.y - REFERENCE_BROW) * fit.head_h + BROW;
    const V3 joint = fit.joints[Bone::Head];
    return {joint.x + from_joint.x * fit.head_w, joint.y + height,
            joint.z + (from_joint.z - fit.ref_dims.head_cz) * fit.head_d + fit.head_z};
}

}  // namespace

bool in_satchel_bag(const Fit& fit, V3 stored) {
    return stored.y < fit.ref_dims.hip_y + 0.125f && stored.x > 0.154f && std::abs(stored.z) < 0.135f;
}

float share_of_bag(const Fit& fit, const Piece& piece, std::size_t vertex) {
    return piece.name == "satchel"sv ? pull_of_bag(fit, piece.positions[vertex]) : 1.0f;
}

V3 fitted(const Fit& fit, const Piece& piece, std::size_t vertex) {
    const V3 stored = piece.positions[vertex];
    if (piece.fitted) return stored;
    if (is_scabbard(piece) || piece.bone == Bone::SwordHip) return at_left_hip(fit, stored);
    if (piece.bone == Bone::ShieldBack) return at_shoulder_height(fit, stored);
    if (piece.name == "bedroll"sv) return on_upper_back(fit, stored);
    if (piece.local) return at_joint(fit, piece, vertex);
    if (piece.head) return on_head(fit, stored);

    const V3 on_body = fit.point(stored, piece.joints[vertex], piece.weights[vertex]);
    return piece.name == "satchel"sv ? lerp(on_body, at_right_hip(fit, stored), pull_of_bag(fit, stored)) : on_body;
}

}  // namespace ithmoor::toon::dress
