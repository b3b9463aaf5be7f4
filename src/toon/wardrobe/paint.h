#pragma once

#include "toon/math/colour.h"
#include "toon/mesh/piece.h"

namespace ithmoor::toon::wardrobe {

/// What a garment's vertex is given. The wearer's colour for the zone is multiplied in later, so cloth is white here.
struct Paint {
    Zone zone = Zone::Main;
    Colour colour = WHITE;

    /// The same material, darker.
    [[nodiscard]] constexpr Paint shaded(float brightness) const { return {zone, colour * brightness}; }
};

inline constexpr Paint CLOTH{Zone::Main};
inline constexpr Paint TRIM{Zone::Trim};
inline constexpr Paint LINING{Zone::Lining};
inline constexpr Paint LEATHER{Zone::Leather};
inline constexpr Paint SOLE{Zone::Sole};
inline constexpr Paint ACCENT{Zone::Accent};
/// Metal is never tinted, so buckles and clasps bring their own colour.
inline constexpr Paint BRASSWORK{Zone::Metal, {0.59f, 0.36f, 0.07f}};

}  // namespace ithmoor::toon::wardrobe
