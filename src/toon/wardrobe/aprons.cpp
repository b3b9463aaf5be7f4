#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "toon/body/torso.h"
#include "toon/wardrobe/belts.h"
#include "toon/wardrobe/drape.h"
#include "toon/wardrobe/garments.h"
#include "toon/wardrobe/measures.h"
#include "toon/wardrobe/trunk.h"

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

/// What an apron lies over, as it is sewn: the outermost top, and over one that dives into the shirt under it below the
/// shoulders, the shirt above where it does.
class Clothes {
public:
    explicit Clothes(const Ctx& ctx)
        : ctx_(ctx), shirt_(ctx.shirt_above ? tops::body_sections(ctx, Top::None, ctx.mail) : Sections{}) {}

    /// The girth round them at a height, with this much ease.
    [[nodiscard]] Girth at(float y, float ease) const { return over_shirt(y, ctx_.surface_at(y, ease), ease); }

    /// A girth that lies on the outermost top, widened to clear with this much ease the shirt that shows above it.
    [[nodiscard]] Girth over_shirt(float y, Girth girth, float ease) const {
        return laid_over(ctx_.dims, shirt_, y, girth, ease);
    }

    /// The heights of their rings, where they bend: a band of the apron laid over them comes nearest them at one.
    [[nodiscard]] std::vector<float> bends() const {
        std::vector<float> bends = ctx_.clothes_bends();
        for (const Sec& ring : shirt_) bends.push_back(ring.y);
        return bends;
    }

    /// Widens the sections of a part of the apron lathed with so many corners round `arc` so that its bands clear
    /// them with this much ease, also where they bend between its rings.
    void clear(Sections& sections, float ease, int segments, Arc arc) const {
        const Sections cut(sections);
        const Cut over = [this, ease](float y) { return at(y, ease); };
        clear_bends(ctx_.dims, sections, over, bends(), side_of(segments, arc));
        for (std::size_t section = 0; section < sections.size(); ++section) {
            const Girth was = cut[section].girth;
            Girth& girth = sections[section].girth;
            girth = {std::min(girth.rx, (1 + MOST_WIDENING) * was.rx),
                     std::min(girth.rz, (1 + MOST_WIDENING) * was.rz)};
        }
    }

private:
    /// The most that a section is widened by where the clothes bend, as a share of itself: more than any body that
    /// players choose asks, and a bound on what hostile sliders make of it.
    static constexpr float MOST_WIDENING = 0.15f;

    const Ctx& ctx_;
    Sections shirt_;
};

/// Over the front of the legs, standing further off them towards a trimmed hem.
void skirt(const Ctx& ctx, const Clothes& under, Mesh& mesh, const ApronCut& cut) {
    const float waist = tied_at(ctx.dims);
    const auto ring = [&](float y, const Paint& paint) {
        const Girth clothes = under.at(y, cut.ease);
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
    under.clear(sections, cut.ease, segments, SKIRT_ARC);
    mesh.lathe(
        sections,
        {.segments = segments, .skin = skirt_skin(ctx.dims, waist), .shape = body_bulge(ctx.dims), .arc = SKIRT_ARC});
}

/// The bib, whose top ring the straps start from.
Sec bib(const Ctx& ctx, const Clothes& under, Mesh& mesh, const ApronCut& cut) {
    const float waist = tied_at(ctx.dims);
    const auto ring = [&](float y) {
        const float ease = cut.ease + 0.002f;
        const Girth girth = under.over_shirt(y, ctx.over_top(y, ctx.trunk(y, ctx.hang.ease + ease), ease), ease);
        return Sec{.y = y, .girth = girth, .paint = cut.paint};
    };
    Sections sections{ring(waist), ring((cut.bib_top + waist) / 2), ring(cut.bib_top)};
    const int segments = ctx.quality.count(8, 6, 6);
    clear_between(
        ctx.dims, sections, [&](float y) { return ring(y).girth; }, side_of(segments, BIB_ARC));
    under.clear(sections, cut.ease, segments, BIB_ARC);
    mesh.lathe(sections,
               {.segments = segments, .skin = follows(Bone::Body), .shape = body_bulge(ctx.dims), .arc = BIB_ARC});
    return sections.back();
}

constexpr float STRAP_WIDTH = 0.014f;
constexpr float STRAP_THICKNESS = 0.006f;

/// How far out the clothes reach from the body's axis, along a level direction, at a height.
float clothes_reach(const Ctx& ctx, const Clothes& under, float y, float ease, V3 along) {
    return Swollen::of(ctx.dims, y, under.at(y, ease)).reach(along);
}

/// The top of the shoulder at a distance from the body's middle: the highest height at which the clothes are as wide.
float shoulder_top(const Ctx& ctx, const Clothes& under, float ease, float out) {
    constexpr float STEP = 0.002f;
    float y = ctx.dims.shoulder_y + 0.045f;
    while (y > ctx.dims.shoulder_y - 0.1f && clothes_reach(ctx, under, y, ease, {1, 0, 0}) < out) y -= STEP;
    return y;
}

/// From a corner of the bib over the clothes to the top of the shoulder beside the neck, lying on them.
void neck_strap(const Ctx& ctx, const Clothes& under, Mesh& mesh, const ApronCut& cut, const Sec& bib_top,
                const Side& side) {
    constexpr int SAMPLES = 8;
    const float half = STRAP_THICKNESS / 2;
    const V3 corner = bulged(ctx.dims, {side.sign * std::sin(BIB_ARC.to) * bib_top.girth.rx, bib_top.y,
                                        -std::cos(BIB_ARC.to) * bib_top.girth.rz});
    const float out = ctx.dims.neck_r + 0.045f;
    V3 low = corner + normalised(V3{corner.x, 0, corner.z}) * half;
    V3 high{side.sign * out, shoulder_top(ctx, under, cut.ease, out) + half, 0};
    const V3 along = high - low;
    const M3 basis = M3::from_unit_vectors({0, 1, 0}, normalised(along));
    const V3 across = basis * V3{1, 0, 0};
    const V3 lengthwise = basis * V3{0, 1, 0};
    const V3 through = basis * V3{0, 0, 1};

    // A straight strap cuts the chord of the chest where the clothes bulge between its ends; it is moved out as far as
    // they do, straight away from the body's axis at its middle. At each height its inner face lies as far in from its
    // middle as a level line runs before it leaves the strap, which is far where the strap lies nearly level over the
    // shoulder, as the clothes under it do.
    const V3 middle = (low + high) / 2;
    const V3 away = normalised(V3{middle.x, 0, middle.z});
    const auto leaves = [](V3 axis, float half_extent, V3 level) {
        const float across_it = std::abs(dot(axis, level));
        return across_it > 1e-6f ? half_extent / across_it : INFINITY;
    };
    float sunk = 0;
    for (int sample = 1; sample < SAMPLES; ++sample) {
        const V3 at = lerp(low, high, static_cast<float>(sample) / SAMPLES);
        const V3 level = normalised(V3{at.x, 0, at.z});
        const float reaches_in = std::min({leaves(across, STRAP_WIDTH / 2, level), leaves(through, half, level),
                                           leaves(lengthwise, length(along) / 2, level)});
        sunk =
            std::max(sunk, clothes_reach(ctx, under, at.y, cut.ease, level) + reaches_in - length(V3{at.x, 0, at.z}));
    }
    low += away * sunk;
    high += away * sunk;

    mesh.box({.origin = (low + high) / 2, .basis = basis, .scale = {STRAP_WIDTH, length(along), STRAP_THICKNESS}}, TRIM,
             Bone::Body);
}

void apron(const Ctx& ctx, Mesh& mesh, const ApronCut& cut) {
    const Clothes under(ctx);
    skirt(ctx, under, mesh, cut);
    const Sec bib_top = bib(ctx, under, mesh, cut);
    band(ctx, mesh,
         {.paint = TRIM, .y = tied_at(ctx.dims) - 0.005f, .width = 0.03f, .ease = ctx.hang.ease + cut.ease + 0.006f});
    if (!ctx.quality.is_near()) return;
    for (const Side& side : SIDES) neck_strap(ctx, under, mesh, cut, bib_top, side);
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
