/*
 * Builds bands of triangles that follow an egg-shaped head. Egg::shell works out one meridian per
 * column up front, so the band's limits are evaluated once per column and not once per ring, then
 * places the vertices ring by ring and joins each ring to the one before. Positions come from
 * Egg::point, which shares section_of with Egg::section, so both see the same shape. The index
 * arithmetic in shell depends on this ring order.
 */
#include "toon/geometry/egg.h"

#include <algorithm>
#include <cmath>

#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

constexpr float CHIN_REACH = 0.012f;
constexpr float TUCK_ANGLE = 0.04f;
constexpr float TUCK_LIFT = -0.004f;

// The lowness is 0 from the crown to the middle and rises to 1 at the chin; its square starts
// flat, so jaw and chin set in without a kink. With no jaw, a cosine of 0.5 scales the girth by
// 1.05 and one of -0.5 by 0.95.
Egg::Section section_of(const Egg& egg, float sin_polar, float cos_polar) {
    const float lowness = square(std::max(-cos_polar, 0.0f));
    const float girth = (1 + egg.jaw * lowness) * (1 + 0.1f * cos_polar) * sin_polar;
    return {egg.rx * girth, egg.rz * girth, CHIN_REACH * lowness};
}

std::vector<Meridian> meridians_of(const Shell& band) {
    // A band all the way round would end on its first column, so only an arc gets the extra
    // closing one.
    std::vector<Meridian> meridians(band.segments + (band.arc ? 1 : 0));
    for (int column = 0; Meridian & meridian : meridians) meridian = band.meridian(column++);
    return meridians;
}

V3 shell_point(const Egg& egg, const Shell& band, const Meridian& meridian, int ring) {
    const float polar = meridian.polar(std::min(ring, band.rings), band.rings);
    // The ring after the last turns a little further and sinks below the surface, which hides the
    // band's open edge.
    if (ring > band.rings) return egg.point(polar + TUCK_ANGLE, meridian.azimuth, TUCK_LIFT);
    return egg.point(polar, meridian.azimuth, band.lift_at(polar, meridian.azimuth));
}

}  // namespace

Meridian Shell::meridian(int column) const {
    const Arc round = sweep();
    const float azimuth = stepped(round.from, round.to, column, segments);
    return {azimuth, lower ? lower(azimuth) : 0, upper(azimuth)};
}

Egg::Section Egg::section(float polar) const { return section_of(*this, std::sin(polar), std::cos(polar)); }

V3 Egg::point(float polar, float azimuth, float lift) const {
    const float sin_polar = std::sin(polar);
    const float cos_polar = std::cos(polar);
    const float ahead = std::cos(azimuth);
    const Section cut = section_of(*this, sin_polar, cos_polar);
    return {(cut.half_width + lift * sin_polar) * std::sin(azimuth), cy + (ry + lift) * cos_polar,
            cz - (cut.half_depth + lift * sin_polar) * ahead - cut.chin * square(ahead)};
}

// Without the clamp, a height beyond the egg would make acos return NaN.
float Egg::polar_at(float y) const { return std::acos(std::clamp((y - cy) / ry, -1.0f, 1.0f)); }

Geo Egg::shell(const Shell& band) const {
    const std::vector<Meridian> meridians = meridians_of(band);
    const auto columns = static_cast<Index>(meridians.size());
    const int last_ring = band.rings + (band.tuck ? 1 : 0);
    Geo geo;
    geo.reserve((last_ring + 1) * columns, 2 * last_ring * band.segments);

    const bool has_pole = !band.lower;
    // Where the band closes over the crown all columns start at the same point, so one vertex,
    // index 0, stands for the whole first ring.
    for (Index column = 0; column < (has_pole ? 1 : columns); ++column) {
        geo.positions.push_back(shell_point(*this, band, meridians[column], 0));
    }
    for (int ring = 1; ring <= last_ring; ++ring) {
        const Index below = geo.next_index();
        for (const Meridian& meridian : meridians) geo.positions.push_back(shell_point(*this, band, meridian, ring));
        for (int step = 0; step < band.segments; ++step) {
            const Index here = below + step;
            // All the way round, columns equals segments and the last step wraps to the ring's
            // first vertex; on an arc there is one column more and nothing wraps.
            const Index next = below + (step + 1) % columns;
            // The pole is a single vertex, so stepping back by a whole ring works only from the
            // second ring on; the first is a fan.
            if (has_pole && ring == 1) {
                geo.add_triangle(0, next, here);
            } else {
                geo.add_triangle(here - columns, next, here);
                geo.add_triangle(here - columns, next - columns, next);
            }
        }
    }
    return geo;
}

}  // namespace ithmoor::toon
