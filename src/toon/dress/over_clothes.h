#pragma once

#include <array>
#include <cstddef>

#include "toon/body/fit.h"
#include "toon/geometry/profile.h"
#include "toon/mesh/piece.h"
#include "toon/wardrobe/ctx.h"

namespace ithmoor::toon {

/// Lays the straps of the kit over the clothes. The kit models them a little way out from the bare reference trunk,
/// which clothes of any thickness would either bury or leave them standing off.
class OverClothes {
public:
    /// `clothes` is what the character wears, and must outlive this.
    OverClothes(const wardrobe::Ctx& clothes, const Fit& fit);

    /// Whether a kit piece is carried over the clothes and moves with the trunk.
    [[nodiscard]] static bool lies_on_clothes(const Piece& piece);

    /// A vertex of such a piece, fitted at `point`. A strap keeps its own section, and lies as far out from the
    /// outermost top as the kit has it from the room it leaves over the bare trunk; the trunk's share of its skinning
    /// says how far it follows. What stands further out keeps its place.
    [[nodiscard]] V3 lifted(const Piece& piece, std::size_t vertex, V3 point) const;

private:
    const wardrobe::Ctx& clothes_;
    Dims reference_;
    std::array<ProfilePoint, 12> reference_trunk_;
};

}  // namespace ithmoor::toon
