/*
 * Draws one row of seven basic shapes in a single colour, each shrunk to a tenth and seen from
 * somewhat above.
 */
#include "toon/geometry/primitives.h"

#include <utility>

#include "portrait/subjects/subjects.h"
#include "toon/geometry/revolve.h"
#include "toon/mesh/sink.h"

namespace ithmoor::portrait {
namespace {

using namespace toon;

constexpr Srgb CLAY{0xD98E5F};

void add_shape(Sheet& sheet, std::string_view name, const Geo& shape) {
    Sink sink({}, Level::Near);
    // Well above the ground line.
    const V3 centre{0, 10, 0};
    sink.add(Bone::Body, shape, CLAY, {.origin = centre, .scale = V3::all(0.1f)}, Ink::On);
    // The view is centred on the raised shape and 0.32 high, so a shape of radius 1, drawn at 0.1,
    // spans 0.2 of it.
    sheet.add(name, std::move(sink).finish(), {THREE_QUARTER, 0.4f, centre, 0.32f});
}

Geo cut_collar() {
    // The last point repeats the first, which closes the outline. The arc leaves cut ends for the
    // cap to cover.
    const geo::Ring outline[] = {{0.6f, -0.5f}, {1.1f, -0.5f}, {0.9f, 0.5f}, {0.6f, 0.5f}, {0.6f, -0.5f}};
    return geo::revolve(outline, {.segments = 12, .arc = Arc{1.4f, TAU - 0.2f}, .cap = true});
}

}  // namespace

void draw_primitives(const Publish& publish) {
    Sheet sheet("Primitives", 7, {220, 220});
    add_shape(sheet, "sphere", geo::sphere(12, 8));
    add_shape(sheet, "torus", geo::torus(8, 16, 0.3f, TAU));
    add_shape(sheet, "cone", geo::cone(12));
    add_shape(sheet, "box", geo::box_geo());
    add_shape(sheet, "disc", geo::disc(12));
    add_shape(sheet, "quad", geo::quad());
    add_shape(sheet, "capped arc", cut_collar());
    publish("primitives", sheet);
}

}  // namespace ithmoor::portrait
