/*
 * Generates the vertices and triangles of simple shapes: sphere, torus, disc, quad, cone, box,
 * strip and stroke. The round ones mostly take their angles from arc_of, lay out rows of vertices
 * and then join neighbouring rows by index arithmetic, so the order of the pushes and the triangle
 * loops must change together. The closed shapes and the flat disc and quad have their winding
 * written out, while band and stroke, whose points come from the caller, leave it to face_front at
 * the end.
 */
#include "toon/geometry/primitives.h"

#include <algorithm>
#include <cmath>

namespace ithmoor::toon::geo {
namespace {

/// A sphere that reaches this polar angle ends in a point.
constexpr float CLOSING_ANGLE = 3.1415918f;

/// The height of a stroke's ridge, in half widths.
constexpr float RIDGE_HEIGHT = 0.8f;

struct Direction {
    float cos = 0;
    float sin = 0;
};

/// `steps + 1` directions from the angle 0 to `span`.
std::vector<Direction> arc_of(int steps, float span) {
    std::vector<Direction> directions;
    directions.reserve(steps + 1);
    // Both ends are included, so a full turn repeats its first direction at the end. Rows built
    // from it therefore have a doubled seam vertex and their triangles need no wrap-around.
    for (int step = 0; step <= steps; ++step) {
        const float angle = fraction(step, steps) * span;
        directions.push_back({std::cos(angle), std::sin(angle)});
    }
    return directions;
}

/// Appends a ring round the y axis, from +z towards +x, and gives its first vertex.
Index arc_cylinder(Geo& geo, std::span<const Direction> around, float radius, float y) {
    const Index first = geo.next_index();
    for (const Direction& direction : around) {
        geo.positions.push_back({radius * direction.sin, y, radius * direction.cos});
    }
    return first;
}

}  // namespace

Geo sphere_part(int segments, int rings, float max_angle) {
    Geo geo;
    geo.reserve((rings + 1) * (segments + 1), 2 * rings * segments);
    const std::vector<Direction> around = arc_of(segments, TAU);
    for (const Direction& polar : arc_of(rings, max_angle)) {
        for (const Direction& azimuth : around) {
            geo.positions.push_back({-azimuth.cos * polar.sin, polar.cos, polar.sin * azimuth.sin});
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        const bool at_top = ring == 0;
        // At a pole a whole row falls on one point, and one triangle of each cell there would have
        // no area, so it is left out. The bottom counts as a pole only if the sphere really
        // closes; a sphere cut off earlier keeps both triangles in its last ring.
        const bool at_bottom = !at_top && ring == rings - 1 && max_angle >= CLOSING_ANGLE;
        for (int segment = 0; segment < segments; ++segment) {
            // With 8 segments a row has 9 vertices, so ring 1, segment 2 has 11 above and 20
            // below.
            const Index above = ring * (segments + 1) + segment;
            const Index below = above + segments + 1;
            if (!at_top) geo.add_triangle(above + 1, above, below + 1);
            if (!at_bottom) geo.add_triangle(above, below, below + 1);
        }
    }
    return geo;
}

Geo torus(int tube_segments, int arc_segments, float tube_radius, float arc) {
    Geo geo;
    geo.reserve((tube_segments + 1) * (arc_segments + 1), 2 * tube_segments * arc_segments);
    const std::vector<Direction> along = arc_of(arc_segments, arc);
    for (const Direction& across : arc_of(tube_segments, TAU)) {
        // The first row lies on the outside of the bend: a tube radius of 0.2 gives a radius of
        // 1.2 there and 0.8 half a turn later.
        const float radius = 1 + tube_radius * across.cos;
        for (const Direction& direction : along) {
            geo.positions.push_back({radius * direction.cos, radius * direction.sin, tube_radius * across.sin});
        }
    }
    for (int row = 0; row < tube_segments; ++row) {
        for (int segment = 0; segment < arc_segments; ++segment) {
            const Index here = row * (arc_segments + 1) + segment;
            const Index next_row = here + arc_segments + 1;
            geo.add_triangle(next_row, here, next_row + 1);
            geo.add_triangle(here, here + 1, next_row + 1);
        }
    }
    return geo;
}

Geo disc(int segments) {
    Geo geo;
    geo.reserve(segments + 1, segments);
    geo.positions.emplace_back();
    for (int segment = 0; segment < segments; ++segment) {
        const float angle = fraction(segment, segments) * TAU;
        geo.positions.push_back({std::cos(angle), std::sin(angle), 0});
        // The rim starts at index 1, and the last triangle wraps back to it: with 8 segments it is
        // 0, 1, 8. An index may be recorded before its vertex is pushed.
        geo.add_triangle(0, 1 + (segment + 1) % segments, 1 + segment);
    }
    return geo;
}

Geo quad() {
    return {.positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}},
            .indices = {0, 2, 1, 0, 3, 2}};
}

Geo cone(int segments) {
    Geo geo;
    geo.reserve(3 * (segments + 1) + 1, 2 * segments);
    const std::vector<Direction> around = arc_of(segments, TAU);
    // The apex is a full row of coincident vertices, so each side triangle has its own copy. The
    // base circle also appears twice, once for the side and once for the base. With 8 segments the
    // side starts at 9, the centre is 18 and the rim starts at 19.
    const Index apex = arc_cylinder(geo, around, 0, 0.5f);
    const Index side = arc_cylinder(geo, around, 1, -0.5f);
    const Index centre = geo.next_index();
    geo.positions.push_back({0, -0.5f, 0});
    const Index rim = arc_cylinder(geo, around, 1, -0.5f);
    for (int step = 1; step <= segments; ++step) geo.add_triangle(side + step - 1, side + step, apex + step);
    for (int step = 1; step <= segments; ++step) geo.add_triangle(centre, rim + step, rim + step - 1);
    return geo;
}

Geo box_geo() {
    Geo geo;
    geo.positions.reserve(8);
    // The nesting sets the numbering that the index list below relies on: x changes fastest and z
    // slowest, so corner 5 lies at +x, -y, +z.
    for (const float z : {-0.5f, 0.5f}) {
        for (const float y : {-0.5f, 0.5f}) {
            for (const float x : {-0.5f, 0.5f}) geo.positions.push_back({x, y, z});
        }
    }
    geo.indices = {
        1, 3, 7, 1, 7, 5,  // +x
        0, 4, 6, 0, 6, 2,  // -x
        2, 6, 7, 2, 7, 3,  // +y
        0, 1, 5, 0, 5, 4,  // -y
        4, 5, 7, 4, 7, 6,  // +z
        0, 2, 3, 0, 3, 1,  // -z
    };
    return geo;
}

Geo band(std::span<const V3> first_row, std::span<const V3> second_row) {
    Geo geo;
    const std::size_t columns = std::min(first_row.size(), second_row.size());
    geo.reserve(first_row.size() + second_row.size(), 2 * columns);
    geo.positions.assign(first_row.begin(), first_row.end());
    // The second row starts after the whole first row, surplus points included, and not after the
    // shared column count.
    const Index second = geo.next_index();
    geo.positions.insert(geo.positions.end(), second_row.begin(), second_row.end());
    // Adding to the column instead of subtracting from the count keeps an empty row from wrapping
    // the unsigned count round.
    for (Index column = 0; column + 1 < columns; ++column) {
        geo.add_triangle(column, column + 1, second + column);
        geo.add_triangle(column + 1, second + column + 1, second + column);
    }
    face_front(geo);
    return geo;
}

Geo stroke(std::span<const StrokePoint> points) {
    Geo geo;
    geo.reserve(3 * points.size(), 4 * points.size());
    for (std::size_t at = 0; at < points.size(); ++at) {
        const auto [position, half_width] = points[at];
        // The direction at a point runs from its previous to its next neighbour, with the point
        // itself standing in at either end, so the ribbon's edges turn evenly at bends.
        const V3 along = points[std::min(at + 1, points.size() - 1)].position - points[at == 0 ? 0 : at - 1].position;
        const V3 across{-along.y, along.x, 0};
        // The edge is offset in the xy plane only. The lower bound on the length avoids a division
        // by zero where the neighbours coincide in x and y; all three vertices then keep the
        // point's x and y.
        const V3 to_edge = half_width * across / std::max(length(across), 1e-6f);
        geo.positions.push_back(position + to_edge);
        geo.positions.push_back(position + FORWARD * (RIDGE_HEIGHT * half_width));
        geo.positions.push_back(position - to_edge);
    }
    // Each point owns three vertices: edge, ridge, other edge. Fewer than two points give no
    // triangles.
    for (Index here = 0; here + 3 < geo.next_index(); here += 3) {
        const Index next = here + 3;
        geo.add_triangle(here, next, here + 1);
        geo.add_triangle(next, next + 1, here + 1);
        geo.add_triangle(here + 1, next + 1, here + 2);
        geo.add_triangle(next + 1, next + 2, here + 2);
    }
    face_front(geo);
    return geo;
}

}  // namespace ithmoor::toon::geo
