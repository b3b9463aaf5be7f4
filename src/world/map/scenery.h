#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "world/map/vocabulary.h"

// What a town shows the scene beside its layout: decorative pieces that the scene draws by name, of which a layout
// holds only the obstacles, and the fenced yards they stand in.

namespace ithmoor::world::map {

namespace market {

/// A decorative object. Unlike a prop it can stand at any angle. Lengths are in metres.
struct Piece {
    std::string_view name;  ///< A constant text: the model, and the key of its collision parts.
    double x = 0;           ///< The centre.
    double y = 0;
    double rot = 0;  ///< In radians. A 1.57 or a 3.15 is meant: a true quarter turn would move obstacles.
    double w = 0;    ///< The footprint before the turn.
    double d = 0;
    std::uint8_t variant = 0;

    bool operator==(const Piece&) const = default;
};

}  // namespace market

namespace yards {

/// The bit of one side in a yard's fence mask.
[[nodiscard]] constexpr std::uint8_t fence_bit(Side side) { return static_cast<std::uint8_t>(1 << index_of(side)); }

/// A fenced plot, in metres.
struct Yard {
    std::string_view kind;  ///< A constant text that says what stands in it.
    double x0 = 0;          ///< The north-west corner.
    double y0 = 0;
    double x1 = 0;  ///< The south-east corner.
    double y1 = 0;
    std::uint8_t fence = 0;  ///< The `fence_bit` of every side that has a fence.
    Side gate = Side::North;
};

}  // namespace yards

/// The pieces and yards of a town that has them.
struct Scenery {
    /// Every piece, as lists in the order that the scene draws them. A list may be built on the first call.
    std::span<const std::span<const market::Piece>> (*pieces)();
    std::span<const yards::Yard> (*yards)();
};

}  // namespace ithmoor::world::map
