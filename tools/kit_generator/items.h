#pragma once

#include <string>
#include <vector>

#include "kit_generator/model.h"
#include "toon/body/dims.h"
#include "toon/geometry/quality.h"

namespace ithmoor::toon::kit_generator {

/// The reference body that items are modelled on, and how finely.
struct Mannequin : Quality {
    Dims dims;
    PerBone<V3> joints;  ///< With the arms hanging straight down.
};

struct Item {
    std::string name;
    std::vector<Piece> pieces;
};

/// The middle of a character's closed fist, from the wrist.
inline constexpr V3 FIST_CENTRE{0, -0.07f, 0};

// What characters are seen with.
[[nodiscard]] Item bare_body(const Mannequin& mannequin);
[[nodiscard]] Item gloves(const Mannequin& mannequin);
[[nodiscard]] Item satchel(const Mannequin& mannequin);
[[nodiscard]] Item rucksack(const Mannequin& mannequin);
[[nodiscard]] Item sword_hip(const Mannequin& mannequin);
[[nodiscard]] Item sword_hand(const Mannequin& mannequin);
[[nodiscard]] Item shield_back(const Mannequin& mannequin);
[[nodiscard]] Item shield_arm(const Mannequin& mannequin);
[[nodiscard]] Item spear(const Mannequin& mannequin);
[[nodiscard]] Item pickaxe(const Mannequin& mannequin);
[[nodiscard]] Item hatchet(const Mannequin& mannequin);

/// Plain shapes for the faces, hair and garments that a kit holds but that characters get built to measure.
[[nodiscard]] std::vector<Item> stand_ins(const Mannequin& mannequin);

}  // namespace ithmoor::toon::kit_generator
