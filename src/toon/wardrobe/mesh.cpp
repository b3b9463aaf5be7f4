/*
 * Gathers lathed shells, lofts and ready-made parts into one piece of vertices and triangles.
 * turn() and loft() write a ring of vertices for each section and note it as a Row, then stitch()
 * joins neighbouring rows. Everything is appended to the same buffers, so a part's first index
 * must be read before its vertices go in. Vertices pass through vert(), which keeps the sway list
 * in step with the positions, and loosen() depends on that.
 */
#include "toon/wardrobe/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "toon/geometry/primitives.h"

namespace ithmoor::toon::wardrobe {
namespace {

using geo::Row;
using geo::Spoke;

/// The inside of a sheet never narrows to a pole.
constexpr float NARROWEST_INSIDE = 0.001f;

/// All the spokes, or a single one for a pole at either end of a run of `count` sections.
std::span<const Spoke> spokes_for(std::span<const Spoke> all, float width, float depth, std::size_t at,
                                  std::size_t count) {
    // Static, because the span returned would otherwise point at an array that died with the call.
    static constexpr std::array<Spoke, 1> SINGLE{};
    const bool is_pole = width <= geo::POLE_RADIUS && depth <= geo::POLE_RADIUS;
    // Both radii must be tiny, so a flat section is no pole, and a narrow section in the middle of
    // a run keeps its full ring.
    return is_pole && (at == 0 || at + 1 == count) ? SINGLE : all;
}

Index last_of(Row row) { return row.first + row.count - 1; }

/// The spoke of a ring round the trunk's axis that passes through a point; the front one on the axis itself.
Spoke spoke_through(V3 position) {
    // Angles start at the front, -z, and grow towards +x, the same convention by which turn()
    // places its vertices. A point at x = 3, z = -4 gives sin 0.6 and cos 0.8.
    const float out = std::hypot(position.x, position.z);
    if (!(out > 0)) return {};
    return {.azimuth = std::atan2(position.x, -position.z), .sin = position.x / out, .cos = -position.z / out};
}

}  // namespace

// An odd count keeps both ends; an even one loses its last section, so four leave only the first
// and third.
Sections every_other(std::span<const Sec> sections) {
    Sections kept;
    for (std::size_t at = 0; at < sections.size(); at += 2) kept.push_back(sections[at]);
    return kept;
}

// Takes its own copy, so the caller's sections stay as they were. Any earlier cx is replaced, not
// added to.
Sections centred_on(float x, Sections sections) {
    for (Sec& section : sections) section.cx = x;
    return sections;
}

Mesh::Mesh(std::string_view name) : piece_{.name = std::string(name), .fitted = true} {}

void Mesh::lathe(std::span<const Sec> sections, const LatheSpec& spec) { turn(sections, spec, Facing::Out); }

void Mesh::sheet(std::span<const Sec> sections, const LatheSpec& spec, float thickness) {
    // The inside has as many sections as the outside, so their rows pair up one to one in
    // join_edges(). Only the girth shrinks, never the height: with a thickness of 0.02, a radius
    // of 0.1 becomes 0.08, and one of 0.015 stops at NARROWEST_INSIDE.
    Sections inside(sections.begin(), sections.end());
    for (Sec& section : inside) {
        section.girth = {std::max(section.girth.rx - thickness, NARROWEST_INSIDE),
                         std::max(section.girth.rz - thickness, NARROWEST_INSIDE)};
    }
    const std::vector<Row> outer = turn(sections, spec, Facing::Out);
    const std::vector<Row> inner = turn(inside, spec, Facing::In);
    join_edges(outer, inner);
}

// Rings stand along z instead of y, which turns their winding over. Where a lathe faces outwards
// with sections that rise, a loft does so with sections that run towards falling z.
void Mesh::loft(std::span<const LSec> sections, int segments, const Paint& paint, Bone bone) {
    const std::vector<Spoke> around = geo::spokes_of(segments, std::nullopt);
    piece_.make_room_for(sections.size() * around.size(), 6 * sections.size() * around.size());
    std::vector<Row> rows;
    rows.reserve(sections.size());
    for (std::size_t at = 0; at < sections.size(); ++at) {
        const auto [z, cx, cy, rx, ry] = sections[at];
        const std::span<const Spoke> spokes = spokes_for(around, rx, ry, at, sections.size());
        rows.push_back({next_index(), static_cast<Index>(spokes.size())});
        for (const Spoke& spoke : spokes) {
            vert({cx + rx * spoke.sin, cy - ry * spoke.cos, z}, paint, BoneWeights::rigid(bone));
        }
    }
    stitch(rows, segments, Facing::Out);
}

void Mesh::geo(const Geo& part, const Place& place, const Paint& paint, Bone bone) {
    const BoneWeights rigid = BoneWeights::rigid(bone);
    place_part(part, place, paint, [&rigid](V3) { return rigid; });
}

// A part has no spokes of its own, so each placed vertex is given the one that passes through it,
// for the skin to weigh as it would a lathed vertex.
void Mesh::geo(const Geo& part, const Place& place, const Paint& paint, const Skin& skin) {
    place_part(part, place, paint, [&skin](V3 position) { return skin(position, spoke_through(position)); });
}

template <typename Weigh>
void Mesh::place_part(const Geo& part, const Place& place, const Paint& paint, const Weigh& weigh) {
    const M4 transform = place.transform();
    // The part counts its vertices from 0, so its triangles are shifted by this: with 100 vertices
    // already in, corner 2 becomes 102.
    const Index base = next_index();
    piece_.make_room_for(part.positions.size(), part.indices.size());
    for (std::size_t at = 0; at < part.positions.size(); ++at) {
        // A part's own colours are tinted by the paint; a part without any takes the paint as it
        // is.
        const Colour colour = part.colours.empty() ? paint.colour : part.colours[at] * paint.colour;
        const V3 position = transform * part.positions[at];
        vert(position, {paint.zone, colour}, weigh(position));
    }
    // A place that mirrors the part would turn its faces inwards.
    const bool mirrors = transform.basis.determinant() < 0;
    for (std::size_t triangle = 0; triangle < triangle_count(part.indices); ++triangle) {
        auto [a, b, c] = triangle_at(part.indices, triangle);
        if (mirrors) std::swap(b, c);
        piece_.add_triangle(base + a, base + b, base + c);
    }
}

void Mesh::box(const Place& place, const Paint& paint, Bone bone) { geo(geo::box_geo(), place, paint, bone); }

void Mesh::box(const Place& place, const Paint& paint, const Skin& skin) { geo(geo::box_geo(), place, paint, skin); }

void Mesh::bead(const Place& place, const Paint& paint, Bone bone) { geo(geo::sphere(6, 4), place, paint, bone); }

// Reaches only the vertices already added, so call it after the shapes it should loosen. Sway is
// never lowered: a vertex at 0.3 stays there when loosened by 0.2.
void Mesh::loosen(float sway, const std::function<bool(V3)>& is_loose) {
    for (std::size_t at = 0; at < piece_.positions.size(); ++at) {
        if (is_loose(piece_.positions[at])) piece_.sway[at] = std::max(piece_.sway[at], sway);
    }
}

void Mesh::hide(std::string part, float low, float high) { piece_.hide.push_back({std::move(part), low, high}); }

void Mesh::hide_both(std::string_view limb, float low, float high) {
    for (const Side& side : SIDES) hide(side.named(limb), low, high);
}

// Adding a vertex to the piece by another way would leave the sway list short and shift the sway
// of all that follow.
void Mesh::vert(V3 position, const Paint& paint, const BoneWeights& skin, float sway) {
    piece_.add_vertex(position, paint.colour, paint.zone, skin);
    piece_.sway.push_back(sway);
}

// Corners must go round the edge in order, as both triangles share the diagonal from a to c.
void Mesh::quad(Index a, Index b, Index c, Index d) {
    piece_.add_triangle(a, b, c);
    piece_.add_triangle(a, c, d);
}

// Returns the rows so that sheet() can find the edges of its two faces again.
std::vector<Row> Mesh::turn(std::span<const Sec> sections, const LatheSpec& spec, Facing facing) {
    const std::vector<Spoke> around = geo::spokes_of(spec.segments, spec.arc);
    // Two triangles between each pair of rings for each spoke, at most.
    piece_.make_room_for(sections.size() * around.size(), 6 * sections.size() * around.size());
    std::vector<Row> rows;
    rows.reserve(sections.size());
    for (std::size_t at = 0; at < sections.size(); ++at) {
        const Sec& section = sections[at];
        const auto [rx, rz] = section.girth;
        const std::span<const Spoke> spokes = spokes_for(around, rx, rz, at, sections.size());
        // Noted before the loop below, while the next index is still this ring's first.
        rows.push_back({next_index(), static_cast<Index>(spokes.size())});
        for (const Spoke& spoke : spokes) {
            V3 position{section.cx + rx * spoke.sin, section.y, section.cz - rz * spoke.cos};
            // Shaping comes before skinning, so the weights fit the place where the vertex ends
            // up.
            if (spec.shape) position = spec.shape(position, at, spoke);
            vert(position, section.paint, spec.skin(position, spoke), section.sway);
        }
    }
    stitch(rows, spec.segments, facing);
    return rows;
}

void Mesh::stitch(std::span<const Row> rows, int segments, Facing facing) {
    const bool flip = facing == Facing::In;
    for (std::size_t at = 1; at < rows.size(); ++at) {
        // Swapping the two rows turns each triangle over, which makes the inside of a sheet face
        // inwards. Starting at 1 means that no rows, or just one, draw nothing.
        geo::stitch(piece_.indices, rows[flip ? at : at - 1], rows[flip ? at - 1 : at], segments);
    }
}

// Closes the gap between the two faces of a sheet. It needs at least one row in each, since the
// rims are read from the front and back.
void Mesh::join_edges(std::span<const Row> outer, std::span<const Row> inner) {
    // The upright edges, at the first and last spoke. They look opposite ways, so the second goes
    // round with above and below exchanged.
    for (std::size_t above = 1; above < outer.size(); ++above) {
        const std::size_t below = above - 1;
        quad(outer[below].first, inner[below].first, inner[above].first, outer[above].first);
        quad(last_of(outer[above]), last_of(inner[above]), last_of(inner[below]), last_of(outer[below]));
    }
    // The lower and upper rims, again wound opposite ways. Quads lie between neighbouring spokes,
    // so 7 spokes give 6 to a rim.
    for (Index step = 0; step + 1 < inner.front().count; ++step) {
        const Index next = step + 1;
        quad(outer.front().at(step), outer.front().at(next), inner.front().at(next), inner.front().at(step));
        quad(outer.back().at(next), outer.back().at(step), inner.back().at(step), inner.back().at(next));
    }
}

}  // namespace ithmoor::toon::wardrobe
