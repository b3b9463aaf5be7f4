#pragma once

#include <vector>

#include "toon/body/bones.h"
#include "toon/geometry/geo.h"

namespace ithmoor::toon {

struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

/// One skinned surface as the engine takes it, with one entry for each vertex in all lists but `indices`.
struct Buf {
    std::vector<V3> positions;
    std::vector<V3> normals;
    std::vector<Rgba> colours;
    std::vector<Joints> bones;
    std::vector<Weights> weights;
    std::vector<Index> indices;  ///< Clockwise seen from outside, which is the reverse of a `Geo`'s order.

    friend bool operator==(const Buf&, const Buf&) = default;
};

/// All that is drawn of a figure.
struct Surfaces {
    /// Its colours are linear, with 1 minus the sway as their alpha.
    Buf body;
    /// The outline: a copy of the body with smooth normals, along which the game's shader pushes it out. Red is the
    /// stroke's width factor, from 0.75 to 1.25, and green the sway. Empty at the far level.
    Buf ink;

    friend bool operator==(const Surfaces&, const Surfaces&) = default;
};

}  // namespace ithmoor::toon
