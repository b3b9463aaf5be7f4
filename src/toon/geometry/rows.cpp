/*
 * Places the vertices of a row round the axis and joins two rows into a band. Both steps must be
 * given the same segment count.
 */
#include "toon/geometry/rows.h"

#include <cmath>
#include <cstddef>

#include "toon/math/scalar.h"

namespace ithmoor::toon::geo {

std::vector<Spoke> spokes_of(int segments, std::optional<Arc> arc) {
    const auto [from, to] = arc.value_or(Arc{0, TAU});
    // Four segments need five spokes on an arc but four on a full turn, where Row::at wraps to the
    // first.
    std::vector<Spoke> spokes(segments + (arc ? 1 : 0));
    for (int step = 0; Spoke & spoke : spokes) {
        const float azimuth = stepped(from, to, step++, segments);
        spoke = {azimuth, std::sin(azimuth), std::cos(azimuth)};
    }
    return spokes;
}

void stitch(std::vector<Index>& indices, Row below, Row above, Index segments) {
    // Sized once, as a pole's side of the band has no triangles.
    const std::size_t rows_with_sides = (below.is_pole() ? 0 : 1) + (above.is_pole() ? 0 : 1);
    std::size_t at = indices.size();
    indices.resize(at + 3 * rows_with_sides * segments);
    const auto add = [&](const Triangle& triangle) {
        for (const Index corner : triangle) indices[at++] = corner;
    };
    for (Index step = 0; step < segments; ++step) {
        // Each quad is cut in two along a diagonal. Beside a pole, one half would have two equal
        // corners and is left out.
        if (!below.is_pole()) add({below.at(step), above.at(step + 1), below.at(step + 1)});
        if (!above.is_pole()) add({below.at(step), above.at(step), above.at(step + 1)});
    }
}

}  // namespace ithmoor::toon::geo
