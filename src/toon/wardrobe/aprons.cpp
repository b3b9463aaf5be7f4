#include <algorithm>
#include <cmath>

#include "toon/body/torso.h"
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
    const int segments = ctx.quality.count(10, 6, 6);
    clear_between(
        ctx.dims, sections, [&](float y) { return ring(y, cut.paint).girth; }, side_of(segments, SKIRT_ARC));
    mesh.lathe(
        sections,
        {.segments = segments, .skin = skirt_skin(ctx.dims, waist), .shape = body_bulge(ctx.dims), .arc = SKIRT_ARC});
}

/// The bib, whose top ring the straps start from.
Sec bib(const Ctx& ctx, Mesh& mesh, const ApronCut& cut) {
    const float waist = tied_at(ctx.dims);
    const auto ring = [&](float y) {
        const Girth girth = ctx.over_top(y, ctx.trunk(y, ctx.hang.ease + cut.ease + 0.002f), cut.ease + 0.002f);
        return Sec{.y = y, .girth = girth, .paint = cut.paint};
    };
    Sections sections{ring(waist), ring((cut.bib_top + waist) / 2), ring(cut.bib_top)};
    const int segments = ctx.quality.count(8, 6, 6);
    clear_between(
        ctx.dims, sections, [&](float y) { return ring(y).girth; }, side_of(segments, BIB_ARC));
    mesh.lathe(sections,
               {.segments = segments, .skin = follows(Bone::Body), .shape = body_bulge(ctx.dims), .arc = BIB_ARC});
    return sections.back();
}

constexpr float STRAP_THICKNESS = 0.006f;

/// How far out the clothes reach from the body's axis, along a level direction, at a height.
float clothes_reach(const Ctx& ctx, float y, float ease, V3 along) {
    return Swollen::of(ctx.dims, y, ctx.surface_at(y, ease)).reach(along);
}

/// The top of the shoulder at a distance from the body's middle: the highest height at which the clothes are as wide.
float shoulder_top(const Ctx& ctx, float ease, float out) {
    constexpr float STEP = 0.002f;
    float y = ctx.dims.shoulder_y + 0.045f;
    while (y > ctx.dims.shoulder_y - 0.1f && clothes_reach(ctx, y, ease, {1, 0, 0}) < out) y -= STEP;
    return y;
}

/// From a corner of the bib over the clothes to the top of the shoulder beside the neck, lying on them.
void neck_strap(const Ctx& ctx, Mesh& mesh, const ApronCut& cut, const Sec& bib_top, const Side& side) {
    constexpr int SAMPLES = 8;
    const float half = STRAP_THICKNESS / 2;
    const V3 corner = bulged(ctx.dims, {side.sign * std::sin(BIB_ARC.to) * bib_top.girth.rx, bib_top.y,
                                        -std::cos(BIB_ARC.to) * bib_top.girth.rz});
    const float out = ctx.dims.neck_r + 0.045f;
    V3 low = corner + normalised(V3{corner.x, 0, corner.z}) * half;
    V3 high{side.sign * out, shoulder_top(ctx, cut.ease, out) + half, 0};

    // A straight strap cuts the chord of the chest where the clothes bulge between its ends; it is moved out as far as
    // they do, straight away from the body's axis at its middle.
    const V3 middle = (low + high) / 2;
    const V3 away = normalised(V3{middle.x, 0, middle.z});
    float sunk = 0;
    for (int sample = 1; sample < SAMPLES; ++sample) {
        const V3 at = lerp(low, high, static_cast<float>(sample) / SAMPLES);
        const V3 level = normalised(V3{at.x, 0, at.z});
        sunk = std::max(sunk, clothes_reach(ctx, at.y, cut.ease, level) + half - length(V3{at.x, 0, at.z}));
    }
    low += away * sunk;
    high += away * sunk;

    const V3 along = high - low;
    mesh.box({.origin = (low + high) / 2,
              .basis = M3::from_unit_vectors({0, 1, 0}, normalised(along)),
              .scale = {0.014f, length(along), STRAP_THICKNESS}},
             TRIM, Bone::Body);
}

void apron(const Ctx& ctx, Mesh& mesh, const ApronCut& cut) {
    skirt(ctx, mesh, cut);
    const Sec bib_top = bib(ctx, mesh, cut);
    band(ctx, mesh,
         {.paint = TRIM, .y = tied_at(ctx.dims) - 0.005f, .width = 0.03f, .ease = ctx.hang.ease + cut.ease + 0.006f});
    if (!ctx.quality.is_near()) return;
    for (const Side& side : SIDES) neck_strap(ctx, mesh, cut, bib_top, side);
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
