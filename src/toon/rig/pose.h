#pragma once

#include "toon/body/bones.h"
#include "toon/math/vector.h"

namespace ithmoor::toon {

struct ArmAngles {
    V3 shoulder;
    V3 elbow;

    [[nodiscard]] static ArmAngles lerp(const ArmAngles& a, const ArmAngles& b, float t);
};

struct LegAngles {
    V3 hip;
    V3 knee;
    V3 foot;
};

/// The joints of one frame; all zero is the rest pose. A joint is three angles about its bone's axes. A positive x
/// swings a hanging limb forward and tips the body or the head back, a positive y turns to the figure's left, and a
/// positive z swings a hanging limb to its right.
struct Pose {
    V3 arm_l;
    V3 arm_r;
    V3 elbow_l;
    V3 elbow_r;
    V3 leg_l;
    V3 leg_r;
    V3 knee_l;
    V3 knee_r;
    V3 foot_l;
    V3 foot_r;
    V3 shift;  ///< Not angles: how far the whole body has moved.
    V3 body;   ///< Turns the whole figure about the point between its feet.
    V3 head;
    float lid = 0;  ///< From 0, wide open, to 1, shut.

    /// Component by component; `t` is not clamped.
    [[nodiscard]] static Pose lerp(const Pose& a, const Pose& b, float t);

    [[nodiscard]] ArmAngles arm(const Side& side) const;
    [[nodiscard]] LegAngles leg(const Side& side) const;
    void set_arm(const Side& side, const ArmAngles& angles);
    void set_leg(const Side& side, const LegAngles& angles);

    friend constexpr bool operator==(const Pose&, const Pose&) = default;
};

}  // namespace ithmoor::toon
