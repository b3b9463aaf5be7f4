/*
 * Turns outlines and rings into closed, painted solids. stack and sweep differ in how they orient
 * each section; both go through loops_of to loft, which joins the rings, caps the ends and settles
 * which way the faces point. lathe is a stack of round sections, while box and ellipsoid scale
 * ready-made shapes instead.
 */
#include "kit_generator/solids.h"

#include <algorithm>

#include "toon/geometry/primitives.h"
#include "toon/geometry/rows.h"

namespace ithmoor::toon::kit_generator {
namespace {

using geo::Row;

Row add_row(Model& model, const std::vector<V3>& points, const Material& material) {
    const Row row{model.next_index(), static_cast<Index>(points.size())};
    for (const V3 point : points) model.add_vertex(point, material);
    return row;
}

bool is_inside_out(const Model& model) {
    float volume = 0;
    for (std::size_t triangle = 0; triangle < triangle_count(model.indices); ++triangle) {
        const auto [a, b, c] = triangle_at(model.indices, triangle);
        const std::vector<V3>& at = model.positions;
        // Each triangle adds the signed volume, up to a constant factor, of the tetrahedron it
        // spans with the first vertex. On a closed solid the sum is positive if the faces point
        // outwards; on an open one the sign would mean little.
        volume += dot(at[a] - at.front(), area_vector(at[a], at[b], at[c]));
    }
    return volume < 0;
}

/// `basis_at` turns the outline for the section with that index.
template <class BasisAt>
std::vector<Loop> loops_of(const Outline& outline, Material material, const std::vector<Section>& sections,
                           BasisAt basis_at) {
    std::vector<Loop> loops;
    for (const Section& section : sections) {
        const M4 transform =
            Place{section.centre, basis_at(loops.size()), {section.half_x, 0, section.half_z}}.transform();
        // Overwrites the parameter, so that a change of material holds for the sections that
        // follow until the next change.
        material = section.material.value_or(material);
        Loop loop{.material = material};
        for (const V3 corner : outline) loop.points.push_back(transform * corner);
        if (section.half_x == 0 && section.half_z == 0) loop.points.resize(1);
        loops.push_back(loop);
    }
    return loops;
}

}  // namespace

Outline polygon(int sides) {
    Outline outline;
    for (const geo::Spoke& spoke : geo::spokes_of(sides, std::nullopt)) outline.push_back({spoke.sin, 0, -spoke.cos});
    return outline;
}

Outline flat_polygon(int sides) {
    const M3 half_a_side = M3::about_y(-PI / static_cast<float>(sides));
    Outline outline = polygon(sides);
    for (V3& corner : outline) corner = half_a_side * corner;
    return outline;
}

Outline square_outline(float bevel) {
    // Without a bevel the eight points below would coincide in pairs.
    if (bevel == 0) return {{1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}};
    const float cut = 1 - bevel;
    return {{cut, 0, -1}, {1, 0, -cut}, {1, 0, cut},   {cut, 0, 1},
            {-cut, 0, 1}, {-1, 0, cut}, {-1, 0, -cut}, {-cut, 0, -1}};
}

Model loft(std::vector<Loop> loops, Ends ends) {
    if (ends == Ends::Joined) loops.push_back(loops.front());
    Model model;
    const Row first = add_row(model, loops.front().points, loops.front().material);
    Row last = first;
    for (std::size_t ring = 1; ring < loops.size(); ++ring) {
        const Material& material = loops[ring - 1].material;
        // Colour and zone are stored per vertex, so a ring where the material changes is added
        // twice, once for each side. Four rings in MAIN, TRIM, MAIN and MAIN make six rows.
        if (ring > 1 && material != loops[ring - 2].material) last = add_row(model, loops[ring - 1].points, material);
        const Row next = add_row(model, loops[ring].points, material);
        geo::stitch(model.indices, last, next, std::max(last.count, next.count));
        last = next;
    }
    if (ends == Ends::Capped) {
        // Fans out from the first point, which suits convex rings: n points give n - 2 triangles,
        // and a ring that is a single point gives none.
        for (Index step = 2; step < first.count; ++step)
            model.add_triangle(first.at(0), first.at(step - 1), first.at(step));
        for (Index step = 2; step < last.count; ++step)
            model.add_triangle(last.at(0), last.at(step), last.at(step - 1));
    }
    // The rings may run up or down, which flips the winding of the whole solid, so it is settled
    // once at the end.
    if (is_inside_out(model)) model.turn_inside_out();
    return model;
}

Model stack(const Outline& outline, Material material, const std::vector<Section>& sections, Ends ends) {
    return loft(loops_of(outline, material, sections, [](std::size_t) { return M3{}; }), ends);
}

Model sweep(const Outline& outline, Material material, V3 across, const std::vector<Section>& sections) {
    return loft(loops_of(outline, material, sections, [&](std::size_t at) {
        const V3 before = sections[at == 0 ? 0 : at - 1].centre;
        const V3 after = sections[std::min(at + 1, sections.size() - 1)].centre;
        const V3 here = sections[at].centre;
        // Sums unit directions, so that a long stretch doesn't outweigh a short one. At either end
        // one difference is zero and the other sets the direction alone. `across` must not run
        // along the path, or the cross product below vanishes.
        const V3 y = normalised(normalised(here - before, {}) + normalised(after - here, {}));
        const V3 z = normalised(cross(across, y));
        return M3::from_rows(cross(y, z), y, z).transposed();
    }));
}

Model lathe(const Outline& outline, Material material, const std::vector<Turn>& turns, Ends ends) {
    std::vector<Section> sections;
    for (const Turn& turn : turns) sections.push_back({{0, turn.y, 0}, turn.radius, turn.radius, turn.material});
    return stack(outline, material, sections, ends);
}

Model box(Material material, V3 centre, V3 half_size) {
    return placed(painted(geo::box_geo(), material), {.origin = centre, .scale = 2 * half_size});
}

Model ellipsoid(Material material, V3 centre, V3 half_size, int segments, int rings) {
    return placed(painted(geo::sphere(segments, rings), material), {.origin = centre, .scale = half_size});
}

}  // namespace ithmoor::toon::kit_generator
