#pragma once

#include <optional>
#include <vector>

#include "toon/geometry/arc.h"
#include "toon/geometry/geo.h"

// What all turned surfaces are made of: rows of vertices round an axis, stitched one to the next.

namespace ithmoor::toon::geo {

/// An end ring no wider than this is a single vertex.
inline constexpr float POLE_RADIUS = 1e-6f;

/// The direction of one vertex of every row.
struct Spoke {
    float azimuth = 0;
    float sin = 0;
    float cos = 1;
};

/// Both ends of an arc get a spoke; a full turn does not repeat its first.
[[nodiscard]] std::vector<Spoke> spokes_of(int segments, std::optional<Arc> arc);

/// The vertices of one ring, which lie together.
struct Row {
    Index first = 0;
    Index count = 0;

    [[nodiscard]] bool is_pole() const { return count == 1; }

    /// A closed ring comes round to its first vertex, and a pole is the same vertex at every step.
    [[nodiscard]] Index at(Index step) const { return step < count ? first + step : first; }
};

/// Appends the triangles between two rows. They face outwards if `above` is the higher one.
void stitch(std::vector<Index>& indices, Row below, Row above, Index segments);

}  // namespace ithmoor::toon::geo
