#include "toon/wardrobe/belts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "toon/geometry/primitives.h"
#include "toon/wardrobe/drape.h"
#include "toon/wardrobe/garments.h"
#include "toon/wardrobe/measures.h"
#include "toon/wardrobe/trunk.h"

namespace ithmoor::toon::wardrobe::extras {
namespace {

/// A brass frame, with the strap showing in it.
void buckle(Mesh& mesh, V3 at) {
    mesh.box({.origin = at + FORWARD * 0.002f, .scale = {0.03f, 0.036f, 0.008f}}, BRASSWORK, Bone::Body);
    mesh.box({.origin = at + FORWARD * 0.006f, .scale = {0.016f, 0.02f, 0.004f}}, CLOTH, Bone::Body);
}

/// The spare length of a belt, hanging beside the buckle and tipped with brass. Where the clothes below the belt stand
/// further out than the belt, as a belly does, it leans out over them from the buckle down to its tip.
void strap_end(const Ctx& ctx, Mesh& mesh, V3 buckle_at) {
    constexpr float LENGTH = 0.13f;
    constexpr float HALF_DEPTH = 0.004f;
    constexpr float TIP = 0.012f;
    constexpr int SAMPLES = 6;
    // Below the hem of the top there is nothing to clear but the hem itself.
    const auto on_clothes = [&](float y) {
        const float over = std::max(y, ctx.hang.hem);
        return ctx.front_z(over, ctx.surface_at(over, 0)) - HALF_DEPTH;
    };
    V3 top = buckle_at + V3{0.022f, -0.005f, 0.004f};
    top.z = std::min(top.z, on_clothes(top.y));
    // Straight from the buckle, it keeps in front of the clothes at every height that it passes, down to its tip.
    V3 bottom{top.x, top.y - LENGTH, top.z};
    for (int sample = 1; sample <= SAMPLES; ++sample) {
        const float t = static_cast<float>(sample) / SAMPLES * (LENGTH + TIP) / LENGTH;
        bottom.z = std::min(bottom.z, top.z + (on_clothes(top.y - t * LENGTH) - top.z) / t);
    }
    const float lean = std::atan2(top.z - bottom.z, LENGTH);
    // Where the cloth under it swings forward, it lies on that cloth.
    const Skin hanging = skirt_skin(ctx.dims, top.y);
    mesh.box({.origin = (top + bottom) / 2,
              .basis = M3::about_x(lean) * M3::about_z(0.06f),
              .scale = {0.026f, LENGTH, 0.005f}},
             CLOTH, hanging);
    mesh.box({.origin = bottom + V3{0.003f, -0.005f, -0.001f}, .scale = {0.026f, 0.014f, 0.007f}}, BRASSWORK, hanging);
}

/// How far a band stays off a top whose corners its flat sides must pass.
constexpr float OFF_THE_CORNERS = 0.002f;

/// The segments of a band at the context's level. Over a tabard's panels, which are lathed with closer corners than a
/// band at the middle level would be, it keeps as many as near, or its flat sides would have to stand far out.
int band_segments(const Ctx& ctx) { return ctx.quality.count(14, ctx.beneath.empty() ? 8 : 14, 6); }

/// The girth of a band's ring worn over the top, `proud` further out than its edges. It stays as far off the top where
/// that stands out beyond its cut. A tabard's panels are lathed with closer corners than the band, so there its flat
/// sides, not only its corners, must pass outside them.
Girth over_the_top(const Ctx& ctx, const BandSpec& spec, float y, float proud) {
    const Girth girth = ctx.over_top(y, ctx.trunk(y, spec.ease + proud), spec.ease - ctx.hang.ease + proud);
    const std::optional<Girth> panels = ctx.beneath.empty() ? std::nullopt : girth_between(ctx.dims, ctx.top, y);
    if (!panels) return girth;
    const float flat = std::cos(side_of(band_segments(ctx)) / 2);
    const Girth cleared = eased(*panels, OFF_THE_CORNERS);
    return wider(girth, {cleared.rx / flat, cleared.rz / flat});
}

}  // namespace

void band(const Ctx& ctx, Mesh& mesh, const BandSpec& spec) {
    constexpr float BEVEL = 0.004f;
    const auto ring = [&](float y, float proud = 0) {
        return Sec{.y = y, .girth = over_the_top(ctx, spec, y, proud), .paint = spec.paint};
    };
    const float low = spec.y - spec.width / 2;
    const float high = spec.y + spec.width / 2;
    const Sections sections = ctx.quality.is_far() ? Sections{ring(low), ring(high)}
                                                   : Sections{ring(low), ring(low + BEVEL, spec.thickness),
                                                              ring(high - BEVEL, spec.thickness), ring(high)};
    mesh.lathe(sections, {.segments = band_segments(ctx), .skin = follows(Bone::Body), .shape = body_bulge(ctx.dims)});
}

/// Worn over the outermost top, a little below the waist.
void belt(const Ctx& ctx, Mesh& mesh) {
    const BandSpec strap{
        .y = belt_y(ctx.dims), .width = BELT_WIDTH, .ease = ctx.hang.ease + 0.008f, .thickness = 0.004f};
    band(ctx, mesh, strap);
    const Girth face = over_the_top(ctx, strap, strap.y, strap.thickness);
    const V3 front{0, strap.y, ctx.front_z(strap.y, face)};
    if (!ctx.quality.is_far()) buckle(mesh, front);
    if (ctx.quality.is_near()) strap_end(ctx, mesh, front);
}

/// A leather bag on the left hip, with a studded flap and a loop to hang by. Its bottom swings.
void pouch(const Ctx& ctx, Mesh& mesh) {
    if (ctx.quality.is_far()) return;
    const float hip = ctx.dims.hip_y;
    const float x = -(ctx.surface_at(hip - 0.02f, 0).rx + 0.03f);
    const float y = hip - 0.03f;
    const int segments = ctx.quality.count(8, 6, 6);

    // It hangs over the cloth at the hip, and swings with it where that hangs from the flaps.
    const Skin hanging = tops::layered_skirt_skin(ctx);
    const Geo bag = geo::sphere(segments, ctx.quality.count(6, 6, 6));
    mesh.geo(bag, {.origin = {x, y, -0.045f}, .scale = {0.036f, 0.05f, 0.04f}}, LEATHER, hanging);
    if (ctx.quality.is_near()) {
        const Place flap{.origin = {x, y + 0.02f, -0.047f}, .scale = {0.039f, 0.028f, 0.043f}};
        const Place loop{.origin = {x + 0.004f, y + 0.062f, -0.043f}, .scale = {0.012f, 0.07f, 0.006f}};
        const Place stud{.origin = {x, y + 0.004f, -0.091f}, .scale = V3::all(0.007f)};
        mesh.geo(geo::sphere(segments, 4), flap, TRIM, hanging);
        mesh.box(loop, LEATHER, hanging);
        mesh.geo(geo::sphere(5, 3), stud, BRASSWORK, hanging);
    }
    mesh.loosen(0.3f, [hip](V3 position) { return position.y < hip - 0.05f; });
}

}  // namespace ithmoor::toon::wardrobe::extras
