#pragma once

#include <vector>

#include "toon/math/vector.h"

namespace ithmoor::toon {

/// A smooth line across the face, relative to the head joint. Its parameter `t` runs from -1 at the figure's left to 1.
struct Curve {
    float cx = 0;
    float cy = 0;
    float half = 0;   ///< Half its width.
    float left = 0;   ///< Its height above `cy` at -1,
    float right = 0;  ///< at 1,
    float mid = 0;    ///< and at 0.
    float quart = 0;  ///< Flattens or sharpens it between those three.

    [[nodiscard]] float height(float t) const;

    /// The point at `t`, lowered by `drop`. The middle of the face is at `z`, and the curve bends back from there.
    [[nodiscard]] V3 point(float t, float drop, float z) const;

    /// `steps + 1` such points, evenly from one parameter to another.
    [[nodiscard]] std::vector<V3> pts(float from, float to, int steps, float drop, float z) const;
};

}  // namespace ithmoor::toon
