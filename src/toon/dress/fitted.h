#pragma once

#include <cstddef>
#include <string_view>

#include "toon/body/fit.h"
#include "toon/mesh/piece.h"

namespace ithmoor::toon::dress {

/// Where a vertex of a piece rests on the character. What lies against the body stretches with it; weapons, shields and
/// bags keep their shape and are only moved.
[[nodiscard]] V3 fitted(const Fit& fit, const Piece& piece, std::size_t vertex);

/// Whether a position of the kit's satchel, before it is fitted, belongs to the bag and not to the strap.
[[nodiscard]] bool in_satchel_bag(const Fit& fit, V3 stored);

/// How much a vertex of a piece hangs with the thing that it belongs to, as against a strap that holds it: 1 for all
/// but the satchel's strap, which fades from the bag at the hip up to the shoulder.
[[nodiscard]] float share_of_bag(const Fit& fit, const Piece& piece, std::size_t vertex);

/// The kit stores the scabbard without a bone, so it is known by its name.
[[nodiscard]] inline bool is_scabbard(const Piece& piece) { return piece.name == std::string_view("scabbard"); }

}  // namespace ithmoor::toon::dress
