#pragma once

#include <span>

#include "toon/geometry/geo.h"
#include "toon/math/scalar.h"

// Unit shapes, to be sized and put where they belong by a `Place`. None has colours or sway. Callers rely on the order
// of the vertices and on the doubled ones at seams and poles.

namespace ithmoor::toon::geo {

/// The unit sphere from +y down to the polar angle `max_angle`: `rings + 1` rows of `segments + 1` vertices.
[[nodiscard]] Geo sphere_part(int segments, int rings, float max_angle);

[[nodiscard]] inline Geo sphere(int segments, int rings) { return sphere_part(segments, rings, PI); }

/// A tube bent round the z axis at radius 1, from +x towards +y through the angle `arc`. Its ends are open.
[[nodiscard]] Geo torus(int tube_segments, int arc_segments, float tube_radius, float arc);

/// A disc of radius 1 that faces -z: the centre, then the rim.
[[nodiscard]] Geo disc(int segments);

/// A square of side 1 that faces -z.
[[nodiscard]] Geo quad();

/// A closed cone with its apex at y = 0.5 and a base of radius 1 at y = -0.5.
[[nodiscard]] Geo cone(int segments);

/// A cube of side 1 round the origin. Bits 0, 1 and 2 of a corner's index are set on its +x, +y and +z side.
[[nodiscard]] Geo box_geo();

/// A strip between two rows, facing -z. Surplus points of the longer row stay unused.
[[nodiscard]] Geo band(std::span<const V3> first_row, std::span<const V3> second_row);

struct StrokePoint {
    V3 position;
    float half_width = 0;
};

/// A ribbon along the points, facing -z, with a ridge down its middle.
[[nodiscard]] Geo stroke(std::span<const StrokePoint> points);

}  // namespace ithmoor::toon::geo
