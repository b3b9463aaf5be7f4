#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/named_enum.h"

namespace ithmoor::toon {

/// The one skeleton of every character, in the order of the engine's bones. Parents come before their children.
/// `Open` and `Grip` carry the two shapes of a hand, of which the animation shows one at a time.
ITHMOOR_NAMED_ENUM(Bone, Body, Head, ArmL, ElbowL, HandL, ArmR, ElbowR, HandR, LegL, KneeL, FootL, LegR, KneeR, FootR,
                   LidL, LidR, FlapFront, FlapBack, Cloak, SwordHip, SwordHand, ShieldBack, ShieldArm, Scabbard, OpenL,
                   OpenR, GripL, GripR, EyeL, EyeR);

inline constexpr std::size_t BONE_COUNT = enum_count<Bone>;

/// One value for each bone.
template <class T>
struct PerBone {
    std::array<T, BONE_COUNT> values{};

    [[nodiscard]] static constexpr PerBone all(const T& value) {
        PerBone filled;
        filled.values.fill(value);
        return filled;
    }

    [[nodiscard]] constexpr T& operator[](Bone bone) { return values[index_of(bone)]; }
    [[nodiscard]] constexpr const T& operator[](Bone bone) const { return values[index_of(bone)]; }

    friend constexpr bool operator==(const PerBone&, const PerBone&) = default;
};

struct BoneInfo {
    std::string_view name;  ///< In the engine and in the kit.
    std::optional<Bone> parent;
};

inline constexpr PerBone<BoneInfo> BONES{{{
    {"body", std::nullopt},      {"head", Bone::Body},        {"arm_l", Bone::Body},      {"elbow_l", Bone::ArmL},
    {"hand_l", Bone::ElbowL},    {"arm_r", Bone::Body},       {"elbow_r", Bone::ArmR},    {"hand_r", Bone::ElbowR},
    {"leg_l", Bone::Body},       {"knee_l", Bone::LegL},      {"foot_l", Bone::KneeL},    {"leg_r", Bone::Body},
    {"knee_r", Bone::LegR},      {"foot_r", Bone::KneeR},     {"lid_l", Bone::Head},      {"lid_r", Bone::Head},
    {"flap_f", Bone::Body},      {"flap_b", Bone::Body},      {"cloak", Bone::Body},      {"sword_hip", Bone::Body},
    {"sword_hand", Bone::HandR}, {"shield_back", Bone::Body}, {"shield_arm", Bone::Body}, {"scabbard", Bone::Body},
    {"open_l", Bone::HandL},     {"open_r", Bone::HandR},     {"grip_l", Bone::HandL},    {"grip_r", Bone::HandR},
    {"eye_l", Bone::Head},       {"eye_r", Bone::Head},
}}};

[[nodiscard]] constexpr std::optional<Bone> bone_named(std::string_view name) {
    for (const Bone bone : enum_values<Bone>) {
        if (BONES[bone].name == name) return bone;
    }
    return std::nullopt;
}

/// One side of the body and its bones.
struct Side {
    float sign;               ///< Of its x.
    std::string_view suffix;  ///< Of the names of its bones, pieces and body parts.
    Bone arm, elbow, hand, open, grip;
    Bone leg, knee, foot;
    Bone lid, eye;

    /// "arm" gives "arm_l" or "arm_r".
    [[nodiscard]] std::string named(std::string_view part) const { return std::string(part).append(suffix); }

    /// The one of a pair that belongs to this side.
    template <class T>
    [[nodiscard]] constexpr T& pick(T& left, T& right) const {
        return sign < 0 ? left : right;
    }
};

// clang-format off
inline constexpr Side LEFT{-1, "_l", Bone::ArmL, Bone::ElbowL, Bone::HandL, Bone::OpenL, Bone::GripL,
                           Bone::LegL, Bone::KneeL, Bone::FootL, Bone::LidL, Bone::EyeL};
inline constexpr Side RIGHT{1, "_r", Bone::ArmR, Bone::ElbowR, Bone::HandR, Bone::OpenR, Bone::GripR,
                            Bone::LegR, Bone::KneeR, Bone::FootR, Bone::LidR, Bone::EyeR};
// clang-format on
inline constexpr std::array SIDES{LEFT, RIGHT};

using Joints = std::array<Bone, 4>;
using Weights = std::array<float, 4>;

/// The bones that move a vertex, and how much. A free slot holds `Bone::Body` with weight 0.
struct BoneWeights {
    Joints joints{};
    Weights weights{};

    [[nodiscard]] static constexpr BoneWeights rigid(Bone bone) { return {{bone}, {1}}; }

    /// All `from` up to `t` = 0 and all `to` from `t` = 1.
    [[nodiscard]] static constexpr BoneWeights blend(Bone from, Bone to, float t) {
        if (t <= 0) return rigid(from);
        if (t >= 1) return rigid(to);
        return {{from, to}, {1 - t, t}};
    }

    friend constexpr bool operator==(const BoneWeights&, const BoneWeights&) = default;
};

}  // namespace ithmoor::toon
