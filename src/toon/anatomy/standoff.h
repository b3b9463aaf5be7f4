#pragma once

#include "toon/geometry/egg.h"

namespace ithmoor::toon {

/// `band` with its lift raised, where need be, until its flat faces stand at least `clearance` off the flat faces of
/// `beneath`, another band of the same egg, wherever the two overlap. A coarse band on a thin lift would otherwise
/// let what lies beneath it show through in specks.
[[nodiscard]] Shell standing_off(const Egg& egg, Shell band, const Shell& beneath, float clearance);

}  // namespace ithmoor::toon
