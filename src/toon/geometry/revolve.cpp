/*
 * Builds surfaces of revolution. A profile of radii and heights becomes coloured rings, each ring
 * a row of vertices, and each pair of neighbouring rows a band of triangles. The order of the
 * rings matters, as each is stitched to the one before it and the facing follows from that. A tube
 * takes the same path, with a profile made from its radius function.
 */
#include "toon/geometry/revolve.h"

#include <algorithm>

#include "toon/geometry/rows.h"
#include "toon/math/scalar.h"

namespace ithmoor::toon::geo {
namespace {

/// How far to either side of a split its two colours are sampled.
constexpr float SPLIT_MARGIN = 0.0001f;

Row add_row(Geo& geo, const Ring& ring, std::size_t ring_index, std::span<const Spoke> spokes,
            const RevolveSpec& spec) {
    const Row row{geo.next_index(), static_cast<Index>(spokes.size())};
    const float shift = spec.shift ? spec.shift(ring_index) : 0;
    for (const Spoke& spoke : spokes) {
        // The spoke at azimuth 0 points along -z. The shift comes after the scaling, so it is not
        // scaled itself.
        V3 position{spoke.sin * spec.scale_x * ring.radius, ring.y, -spoke.cos * spec.scale_z * ring.radius + shift};
        if (spec.adjust) spec.adjust(position, ring_index, spoke.azimuth);
        geo.positions.push_back(position);
        geo.colours.push_back(ring.colour);
    }
    return row;
}

/// A fan from the middle of the vertices that the rows have at one end of the arc.
void add_cap(Geo& geo, std::span<const Row> rows, Index step) {
    V3 sum;
    for (const Row& row : rows) sum += geo.positions[row.at(step)];
    const Index centre = geo.next_index();
    const Colour colour = geo.colours[rows.front().at(step)];
    geo.positions.push_back(sum / static_cast<float>(rows.size()));
    geo.colours.push_back(colour);
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const Index previous = rows[row - 1].at(step);
        const Index current = rows[row].at(step);
        // The two ends of the arc face opposite ways, so their fans wind in opposite orders.
        if (step == 0) {
            geo.add_triangle(centre, current, previous);
        } else {
            geo.add_triangle(centre, previous, current);
        }
    }
}

}  // namespace

std::vector<Ring> with_splits(std::span<const ProfilePoint> profile, const ColourAtHeight& colour_of,
                              std::span<const float> splits) {
    std::vector<Ring> rings;
    rings.reserve(profile.size() + 2 * splits.size());
    for (const auto [radius, y] : profile) rings.push_back({radius, y, colour_of(y)});
    for (const float y : splits) {
        // The search starts afresh for each split, so it also sees rings added by earlier ones.
        // Both comparisons are strict: a split at the height of an existing ring adds nothing
        // there.
        const auto below = std::adjacent_find(
            rings.begin(), rings.end(), [y](const Ring& low, const Ring& high) { return low.y < y && y < high.y; });
        if (below == rings.end()) continue;
        const auto above = below + 1;
        // Between radius 1 at height 0 and radius 3 at height 2, a split at 0.5 gets radius 1.5.
        const float radius = lerp(below->radius, above->radius, (y - below->y) / (above->y - below->y));
        rings.insert(above, {{radius, y, colour_of(y - SPLIT_MARGIN)}, {radius, y, colour_of(y + SPLIT_MARGIN)}});
    }
    return rings;
}

Geo revolve(std::span<const Ring> rings, const RevolveSpec& spec) {
    static constexpr std::array<Spoke, 1> POLE{};
    const std::vector<Spoke> spokes = spokes_of(spec.segments, spec.arc);
    Geo geo;
    geo.reserve(rings.size() * spokes.size() + 2, 2 * rings.size() * spokes.size());
    geo.colours.reserve(geo.positions.capacity());

    std::vector<Row> rows;
    rows.reserve(rings.size());
    for (std::size_t ring = 0; ring < rings.size(); ++ring) {
        // Only an end ring can shrink to one vertex; a ring without radius further in keeps its
        // full row.
        const bool is_pole = rings[ring].radius <= POLE_RADIUS && (ring == 0 || ring + 1 == rings.size());
        rows.push_back(add_row(geo, rings[ring], ring, is_pole ? std::span<const Spoke>(POLE) : spokes, spec));
        if (ring > 0) stitch(geo.indices, rows[ring - 1], rows[ring], spec.segments);
    }
    if (spec.arc && spec.cap && !rows.empty()) {
        add_cap(geo, rows, 0);
        // An arc has one spoke more than it has segments, so this step is its last spoke.
        add_cap(geo, rows, spec.segments);
    }
    return geo;
}

Geo tube(const TubeSpec& spec) {
    const float top = spec.radius_of(0);
    const float bottom = spec.radius_of(1);
    Profile profile;
    profile.reserve(spec.steps + 5);
    // The profile runs from the bottom up, so that the surface faces outwards. With length 4 and a
    // bottom radius of 1 it starts at height -4.75 on the axis, goes through radius 0.8 at -4.45
    // and reaches the full radius at -4.
    profile.push_back({0, -spec.length - 0.75f * bottom});
    profile.push_back({0.8f * bottom, -spec.length - 0.45f * bottom});
    for (int step = spec.steps; step >= 0; --step) {
        profile.push_back({spec.radius_of(fraction(step, spec.steps)), stepped(0, -spec.length, step, spec.steps)});
    }
    profile.push_back({0.8f * top, 0.45f * top});
    profile.push_back({0, 0.75f * top});
    return revolve(with_splits(profile, spec.colour_of, spec.splits), {.segments = spec.segments});
}

}  // namespace ithmoor::toon::geo
