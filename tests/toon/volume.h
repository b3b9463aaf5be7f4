#pragma once

#include <cstddef>

#include "toon/geometry/geo.h"

namespace ithmoor::toon {

/// Of a `Geo` or a `Piece`. Positive for a closed surface that faces outwards, and then the same from anywhere.
template <class Shape>
float volume_of(const Shape& shape, V3 seen_from = {}) {
    float sixfold = 0;
    for (std::size_t triangle = 0; triangle < triangle_count(shape.indices); ++triangle) {
        const auto [a, b, c] = triangle_at(shape.indices, triangle);
        const auto& at = shape.positions;
        sixfold += dot(at.at(a) - seen_from, area_vector(at.at(a), at.at(b), at.at(c)));
    }
    return sixfold / 6;
}

}  // namespace ithmoor::toon
