#pragma once

#include "toon/math/colour.h"

namespace ithmoor::toon {

inline constexpr Srgb LINEN{0xDCD5C0};
inline constexpr Srgb OAK{0x6A4A2E};
inline constexpr Srgb BRASS{0xC9A24A};
inline constexpr Srgb IRON{0x8F969D};
inline constexpr Srgb HIDE{0x5A4430};
inline constexpr Srgb PITCH{0x2E2118};
inline constexpr Srgb OCHRE{0xB5B52A};
inline constexpr Srgb SHOE_LEATHER{0x5E4632};

/// The colour as cloth takes it: the same hue, less saturated, and neither very dark nor very bright.
[[nodiscard]] Colour dye(Srgb colour);

/// How far a dyed colour is pulled towards one of the wearer's own, so that an outfit hangs together.
struct Toning {
    Colour target;
    float coloured = 0;  ///< The pull on a colour with a clear hue.
    float grey = 0;      ///< The pull on a middling grey. Black and white are left alone.
};

[[nodiscard]] Colour dye(Srgb colour, const Toning& toning);

}  // namespace ithmoor::toon
