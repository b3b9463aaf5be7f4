#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "world/map/solid.h"

namespace ithmoor::world::map::brindlecross::market {

/// A decorative object that the scene draws by its name. Unlike a prop it can stand at any angle, and a layout holds
/// only its obstacles. Lengths are in metres.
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

/// The stalls, carts and goods of the market square and the main streets.
extern const std::span<const Piece> MARKET;

/// The solids of a piece. One without collision parts of its own blocks its whole footprint, except for the round
/// bench, which blocks nothing.
[[nodiscard]] std::vector<Solid> solids(const Piece& piece);

[[nodiscard]] std::vector<Obstacle> obstacles(std::span<const Piece> pieces);

}  // namespace ithmoor::world::map::brindlecross::market
