#include <algorithm>
#include <cmath>

#include "toon/wardrobe/belts.h"
#include "toon/wardrobe/drape.h"
#include "toon/wardrobe/garments.h"
#include "toon/wardrobe/measures.h"

namespace ithmoor::toon::wardrobe::extras {
namespace {

constexpr Arc SKIRT_ARC = front_arc(0.42f);
constexpr Arc BIB_ARC = front_arc(0.3f);

struct ApronCut {
    float hem = 0;
    float bib_top = 0;
    float ease = 0;  ///< Over the outermost top.
    Paint paint = CLOTH;
};

/// Where the skirt and the bib meet.
float tied_at(const Dims& dims) { return dims.hip_y + 0.15f; }

/// Over the front of the legs, standing further off them towards a trimmed hem.
void skirt(const Ctx& ctx, Mesh& mesh, const ApronCut& cut) {
    const float waist = tied_at(ctx.dims);
    const auto ring = [&](float y, const Paint& paint) {
        const Girth clothes = ctx.surface_at(y, cut.ease);
        const float flare = 0.05f * square(clamp01((waist - y) / std::max(waist - cut.hem, 0.1f)));
        return Sec{.y = y,
                   .girth = {clothes.rx + flare, clothes.rz + flare},
                   .paint = paint,
                   .sway = 0.6f * skirt_sway(ctx.dims, y, cut.hem)};
    };
    const float band_top = cut.hem + 0.03f;
    Sections sections{ring(cut.hem, TRIM), ring(band_top, TRIM), ring(band_top, cut.paint)};
    const int steps = ctx.quality.is_near() ? 4 : 2;
    for (int step = steps - 1; step >= 0; --step) {
        sections.push_back(ring(stepped(waist, cut.hem, step, steps), cut.paint));
    }
    clear_between(ctx.dims, sections, [&](float y) { return ring(y, cut.paint).girth; });
    mesh.lathe(sections, {.segments = ctx.quality.count(10, 6, 6),
                          .skin = skirt_skin(ctx.dims),
                          .shape = body_bulge(ctx.dims),
                          .arc = SKIRT_ARC});
}

void bib(const Ctx& ctx, Mesh& mesh, const ApronCut& cut) {
    const float waist = tied_at(ctx.dims);
    const auto ring = [&](float y) {
        return Sec{.y = y, .girth = ctx.trunk(y, ctx.hang.ease + cut.ease + 0.002f), .paint = cut.paint};
    };
    Sections sections{ring(waist), ring((cut.bib_top + waist) / 2), ring(cut.bib_top)};
    clear_between(ctx.dims, sections, [&](float y) { return ring(y).girth; });
    mesh.lathe(sections, {.segments = ctx.quality.count(8, 6, 6),
                          .skin = follows(Bone::Body),
                          .shape = body_bulge(ctx.dims),
                          .arc = BIB_ARC});
}

/// From a corner of the bib to beside the neck. It leans sideways only, not back.
void neck_strap(const Ctx& ctx, Mesh& mesh, const ApronCut& cut, const Side& side) {
    const Girth chest = ctx.trunk(cut.bib_top, ctx.hang.ease + cut.ease);
    const V3 corner{side.sign * std::sin(BIB_ARC.to) * chest.rx, cut.bib_top, -std::cos(BIB_ARC.to) * chest.rz};
    const V3 neck{side.sign * (ctx.dims.neck_r + 0.045f), ctx.dims.shoulder_y + 0.05f, 0};
    const float strap_length = length(neck - corner);
    const float lean = std::asin((neck.x - corner.x) / std::max(strap_length, 0.0001f));
    mesh.box({.origin = (corner + neck) / 2, .basis = M3::about_z(-lean), .scale = {0.014f, strap_length, 0.006f}},
             TRIM, Bone::Body);
}

void apron(const Ctx& ctx, Mesh& mesh, const ApronCut& cut) {
    skirt(ctx, mesh, cut);
    bib(ctx, mesh, cut);
    band(ctx, mesh,
         {.paint = TRIM, .y = tied_at(ctx.dims) - 0.005f, .width = 0.03f, .ease = ctx.hang.ease + cut.ease + 0.006f});
    if (!ctx.quality.is_near()) return;
    for (const Side& side : SIDES) neck_strap(ctx, mesh, cut, side);
}

/// From the chest to above the knees.
void cloth_apron(const Ctx& ctx, Mesh& mesh, float ease) {
    apron(ctx, mesh, {.hem = knee_y(ctx.dims) + 0.1f, .bib_top = ctx.dims.shoulder_y - 0.1f, .ease = ease});
}

}  // namespace

void apron_shop(const Ctx& ctx, Mesh& mesh) { cloth_apron(ctx, mesh, 0.01f); }

/// With room for more than a shirt under it.
void apron_over(const Ctx& ctx, Mesh& mesh) { cloth_apron(ctx, mesh, 0.014f); }

/// Leather, from the shoulders to below the knees.
void apron_smith(const Ctx& ctx, Mesh& mesh) {
    apron(ctx, mesh,
          {.hem = knee_y(ctx.dims) - 0.08f, .bib_top = ctx.dims.shoulder_y, .ease = 0.01f, .paint = LEATHER});
}

}  // namespace ithmoor::toon::wardrobe::extras
