#pragma once

#include <array>
#include <optional>
#include <vector>

#include "toon/body/bones.h"
#include "toon/math/bounds.h"

namespace ithmoor::toon {

/// One vertex, kept with the bones that move it so that the animation can tell where it is in any pose: of a sleeve or
/// a hand, where an arm's surface is, or of the figure's outline.
struct LimbProbe {
    std::array<V3, 4> offsets;  ///< At rest, from each of `joints`.
    Weights weights{};
    Joints joints{};
};

/// The rear half of what is worn, by the bone that moves it. Under a shield on the back, only what is at its height.
struct BackCloth {
    std::optional<Bounds> torso;
    std::optional<Bounds> flap;
    std::optional<Bounds> cloak;
};

/// Where a figure, with all that it wears, comes nearest the ground.
struct Outline {
    /// Of each bone, the point of what it carries that is lowest once the figure lies down.
    std::vector<LimbProbe> points;
    /// Of each foot, left then right: the outermost points of its sole, from the ankle in the foot bone's space.
    std::array<std::vector<V3>, 2> soles;
};

/// Where a character's clothes and equipment stand out from its body, at rest. A box is absent if nothing is there.
struct Gear {
    std::vector<LimbProbe> left;
    std::vector<LimbProbe> right;
    BackCloth back;
    /// Where cloth in front folds as the thighs lift it: where it leaves the body, at the front of the trunk where that
    /// is widest below the waist. Turned about the axis of the hips instead, the front of a skirt would rise up the
    /// belly and over the belt, where it should come to lie on the lap.
    V3 front_fold;
    /// Of the cloth that the front flap carries, the points that come nearest the ground as the flaps swing.
    std::vector<LimbProbe> front_hem;
    /// The same of the cloth that the back flap carries.
    std::vector<LimbProbe> back_hem;
    /// The same of the cloth that the cloak bone carries.
    std::vector<LimbProbe> cloak_hem;
    /// How far above the trunk's own origin the lowest point of what the trunk and the thighs carry lies while the
    /// figure sits on the ground; none if they carry nothing.
    std::optional<float> seat_on_ground;
    std::optional<Bounds> shield_back;
    std::optional<Bounds> satchel;  ///< The bag at the right hip, without its strap.
    std::optional<Bounds> scabbard;
    Outline outline;
    bool shield = false;
    bool skirt = false;
    bool sword = false;
    bool tool = false;
};

}  // namespace ithmoor::toon
