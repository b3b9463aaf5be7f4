#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "toon/wardrobe/garments.h"
#include "toon/wardrobe/measures.h"
#include "toon/wardrobe/sleeves.h"
#include "toon/wardrobe/trunk.h"

namespace ithmoor::toon::wardrobe::tops {
namespace {

constexpr CollarSpec SHIRT_COLLAR{.height = 0.034f, .spread = 0.012f};
constexpr CollarSpec TUNIC_COLLAR{.paint = LINING, .height = 0.03f, .spread = 0.01f};
constexpr CollarSpec ROBE_COLLAR{.height = 0.045f, .spread = 0.02f};
constexpr CollarSpec GAMBESON_COLLAR{.height = 0.05f, .spread = 0.02f};
constexpr CollarSpec MAIL_COLLAR{.height = 0.024f, .spread = 0.01f};

/// Where a long sleeve ends.
float at_wrist(const Dims& dims) { return wrist_y(dims) + 0.012f; }

struct ShirtSleeves {
    float end = 0;
    Cuff cuff;
    float billow = 0;
};

/// Loose to just below the hips, where it shades into its trim.
TopCut shirt_cut(const Dims& dims) {
    const Hang hang = shirt_hang(dims);
    Rings rings = bodice(dims, {.pelvis = 0.016f, .waist = 0.01f, .chest = 0.01f, .neckline = 0.009f});
    rings.push_back({.y = hang.hem + 0.03f, .ease = 0.022f, .keep = true});
    rings.push_back({.y = hang.hem, .ease = hang.hem_ease, .paint = TRIM, .keep = true});
    return {std::move(rings),
            {.hang = hang, .neck_ease = 0.034f, .drop = 0.03f, .covers_to = dims.shoulder_y + 0.015f}};
}

/// With a collar and a laced slit at the throat.
void shirt(const Ctx& ctx, Mesh& mesh, const ShirtSleeves& cut) {
    const Dims& dims = ctx.dims;
    trunk(ctx, mesh, shirt_cut(dims));
    collar(ctx, mesh, SHIRT_COLLAR);
    sleeves(ctx, mesh,
            {.end = cut.end, .cuff = cut.cuff, .ease_top = 0.008f, .ease_end = 0.006f, .billow = cut.billow});
    laces(ctx, mesh, {.top = dims.shoulder_y, .bottom = dims.shoulder_y - 0.1f, .ease = 0.01f, .shade = 0.85f});
}

/// Roomier than a shirt and skirted.
TopCut tunic_cut(const Dims& dims, const Hang& hang) {
    const Rings body = bodice(dims, {.pelvis = 0.022f, .waist = 0.014f, .chest = 0.018f, .neckline = 0.0162f});
    return {with_skirt(body, dims, hang, 0.03f),
            {.hang = hang, .neck_ease = 0.034f, .drop = 0.035f, .covers_to = dims.shoulder_y + 0.01f}};
}

/// With the lining showing as its collar.
void tunic(const Ctx& ctx, Mesh& mesh, const Hang& hang) {
    const Dims& dims = ctx.dims;
    trunk(ctx, mesh, tunic_cut(dims, hang));
    collar(ctx, mesh, TUNIC_COLLAR);
    sleeves(ctx, mesh,
            {.end = at_wrist(dims),
             .cuff = {.height = 0.026f, .ease = 0.004f},
             .ease_top = 0.016f,
             .ease_end = 0.009f,
             .billow = 0.004f});
    laces(ctx, mesh, {.top = dims.shoulder_y, .bottom = dims.shoulder_y - 0.09f, .ease = 0.018f, .shade = 0.8f});
}

/// The bands of trim round the hems of the laced dresses.
constexpr float KIRTLE_HEM_BAND = 0.045f;
constexpr float GOWN_HEM_BAND = 0.07f;

struct DressCut {
    Top top;
    float hem_band = 0;
    float cuff_height = 0;
    float sleeve_flare = 0;
};

/// How far a laced dress's neckline dips in front.
constexpr float DRESS_DROP = 0.05f;
/// How far above a belt a dress's laces end: a crossing reaches this far above and below its middle.
constexpr float LACE_CLEAR_OF_BELT = 0.01f;

/// A close bodice with a low, wide neckline, over a full skirt.
TopCut dress_cut(const Dims& dims, Top top, float hem_band) {
    const Hang hang = tops::hang(top, dims);
    Rings body = bodice(dims, {.pelvis = 0.02f, .waist = 0.008f, .chest = 0.01f, .neckline = 0.009f});
    body[0] = {.y = dims.shoulder_y, .ease = 0.006f, .keep = true};
    body[1].y = dims.shoulder_y - 0.02f;
    return {with_skirt(body, dims, hang, hem_band),
            {.hang = hang, .drop = DRESS_DROP, .covers_to = dims.shoulder_y - DRESS_DROP}};
}

/// Laced down to the waist.
void laced_dress(const Ctx& ctx, Mesh& mesh, const DressCut& cut) {
    const Dims& dims = ctx.dims;
    const float front_edge = dims.shoulder_y - DRESS_DROP;
    trunk(ctx, mesh, dress_cut(dims, cut.top, cut.hem_band));
    sleeves(ctx, mesh,
            {.end = at_wrist(dims),
             .cuff = {.height = cut.cuff_height, .ease = 0.003f},
             .ease_top = 0.007f,
             .ease_end = 0.005f,
             .flare = cut.sleeve_flare});
    // Under a belt the laces end just above it, where they would otherwise stand through it.
    const float end = ctx.belt ? belt_y(dims) + BELT_WIDTH / 2 + LACE_CLEAR_OF_BELT : 0;
    laces(ctx, mesh, {.top = front_edge, .bottom = dims.hip_y + 0.12f, .end = end, .ease = 0.012f, .shade = 0.8f});
}

/// A strip of cloth that hangs down the body over part of the way round.
void panel(const Ctx& ctx, Mesh& mesh, const Sections& sections, int segments, Arc arc) {
    mesh.lathe(sections,
               {.segments = segments, .skin = layered_skirt_skin(ctx), .shape = body_bulge(ctx.dims), .arc = arc});
}

/// The band of trim that runs down the front of a robe, just proud of it.
void front_band(const Ctx& ctx, Mesh& mesh, const Hang& hang) {
    constexpr float PROUD = 0.004f;
    constexpr int BAND_SEGMENTS = 4;
    constexpr Arc BAND_ARC{-0.09f, 0.09f};
    Rings rings = bodice(ctx.dims, {.pelvis = 0.04f, .waist = 0.036f, .chest = 0.03f, .neckline = 0.026f});
    rings.push_back({.y = (pelvis_y(ctx.dims) + hang.hem) / 2, .ease = hang.hem_ease});
    rings.push_back({.y = hang.hem + 0.003f, .ease = hang.hem_ease});
    // Sewn to the robe's own rings, so that it nowhere cuts across where the robe bends.
    for (Ring& ring : rings) ring = {.y = ring.y, .ease = ring.ease + PROUD, .paint = TRIM, .keep = ring.keep};
    Sections sections = fitted(ctx, ctx.thin(rings), hang);
    // The robe is widened where it must clear what it covers; the band stays as far proud of it as it is sewn.
    for (Sec& section : sections) {
        if (const auto robe = girth_between(ctx.dims, ctx.top, section.y)) {
            section.girth = wider(section.girth, eased(*robe, PROUD));
        }
    }
    panel(ctx, mesh, sections, BAND_SEGMENTS, BAND_ARC);
}

/// Wide and nearly to the ground, with a high collar.
TopCut robe_cut(const Dims& dims) {
    const Hang hang = tops::hang(Top::Robe, dims);
    const Rings body = bodice(dims, {.pelvis = 0.04f, .waist = 0.036f, .chest = 0.03f, .neckline = 0.027f});
    return {with_skirt(body, dims, hang, 0.05f), {.hang = hang, .neck_ease = 0.04f, .covers_to = torso_top_y(dims)}};
}

/// Sleeveless and hip-length, worn over a shirt.
TopCut jerkin_cut(const Dims& dims) {
    const Hang hang = tops::hang(Top::Jerkin, dims);
    // It has no upper edge: it dives into the body below the shoulders, so far that a slim one's top ring is a pole.
    const std::array<EasePoint, 7> fit{{
        {pelvis_y(dims), 0.026f},
        {waist_y(dims), 0.022f},
        {chest_y(dims), 0.024f},
        {jerkin_tucks_in_above(dims), 0.02f},
        {dims.shoulder_y - 0.05f, -0.01f},
        {dims.shoulder_y - 0.02f, -0.045f},
        {neckline_y(dims), -0.06f},
    }};
    return {with_hem_band(bodice(dims, fit), hang, 0.026f),
            {.hang = hang,
             .covers_to = dims.shoulder_y - 0.04f,
             .over_a_shirt = true,
             .lies_over_to = jerkin_tucks_in_above(dims)}};
}

void jerkin_buttons(const Ctx& ctx, Mesh& mesh) {
    for (const float above_hip : {0.12f, 0.19f, 0.26f, 0.33f}) {
        const float y = ctx.dims.hip_y + above_hip;
        const float z = ctx.front_z(y, ctx.trunk(y, 0.03f)) + 0.004f;
        mesh.bead({.origin = {0.034f, y, z}, .scale = V3::all(0.006f)}, BRASSWORK, Bone::Body);
    }
}

/// Rings close enough to show quilting, and closer still over the slope of the shoulders.
Rings gambeson_rings(const Dims& dims, const Hang& hang) {
    const auto fit = BodiceEase{.pelvis = 0.03f, .waist = 0.026f, .chest = 0.034f, .neckline = 0.024f}.points(dims);
    Rings rings;
    // The fourth ring lands on the threshold, so the rounding of the running height decides its step.
    for (float y = neckline_y(dims); y > hang.hem + 0.045f; y -= y > dims.shoulder_y - 0.02f ? 0.02f : 0.034f) {
        const float skirt_ease = y <= pelvis_y(dims) ? 0.006f : 0;
        rings.push_back({.y = y, .ease = ease_at(fit, y) + skirt_ease});
    }
    return with_hem_band(std::move(rings), hang, 0.03f);
}

/// A padded coat to the thighs, quilted when near.
TopCut gambeson_cut(const Dims& dims, const Quality& quality) {
    const Hang hang = tops::hang(Top::Gambeson, dims);
    const float quilt = quality.is_near() ? 0.006f : 0;
    return {gambeson_rings(dims, hang),
            {.hang = hang, .neck_ease = 0.04f, .quilt = quilt, .covers_to = torso_top_y(dims)}};
}

/// A mail shirt to below the hips, bound at its hem.
TopCut mail_cut(const Dims& dims) {
    const Hang hang = mail_hang(dims);
    Rings body = bodice(dims, {.pelvis = 0.018f, .waist = 0.014f, .chest = 0.016f, .neckline = 0.0144f});
    body.push_back({.y = dims.hip_y, .ease = 0.022f});
    return {with_hem_band(body, hang, 0.018f), {.hang = hang, .neck_ease = 0.034f, .covers_to = torso_top_y(dims)}};
}

/// What is worn under a tabard, or alone where there is no top: mail, or else a shirt.
TopCut under_cut(const Dims& dims, bool mail) { return mail ? mail_cut(dims) : shirt_cut(dims); }

void gambeson_toggles(const Ctx& ctx, Mesh& mesh, float hem) {
    for (const float above_hip : {0.02f, 0.105f, 0.19f, 0.275f, 0.36f}) {
        const float y = ctx.dims.hip_y + above_hip;
        const float z = ctx.front_z(y, ctx.trunk_or_skirt(y, 0.04f, {.hem = hem, .flare = 0.07f})) - 0.004f;
        mesh.bead({.origin = {0.004f, y, z}, .scale = {0.012f, 0.007f, 0.007f}}, TRIM.shaded(0.7f), Bone::Body);
    }
}

/// What a tabard covers reaches further out in front than the rings of the top under it say just below its neck, where
/// that top's neckline dips onto the chest: the band below its neck ring runs down to the dip in front. There the front
/// of `reach` reaches as far as that band, with this much ease.
Reach with_dipped_neckline(const Ctx& ctx, const TopCut& under, std::span<const Sec> sewn, float ease, Reach reach) {
    if (under.spec.drop <= 0 || sewn.size() < 2) return reach;
    const Sec& neck = sewn.back();
    const Sec& below = sewn[sewn.size() - 2];
    const float dipped_y = neck.y - under.spec.drop;
    // Thinned less, the top has a ring of its own below the neck that its neckline dips past.
    if (below.y >= dipped_y) return reach;
    const Girth chest = ctx.trunk(dipped_y, under.rings.front().ease);
    const float dipped = Swollen::of(ctx.dims, dipped_y, {neck.girth.rx, std::max(neck.girth.rz, chest.rz)}).front;
    const float from = Swollen::of(ctx.dims, below).front;
    return [reach = std::move(reach), from, dipped, low = below.y, dipped_y, ease](float y) {
        std::optional<Swollen> needed = reach(y);
        if (needed && y > low && y <= dipped_y) {
            needed->front = std::max(needed->front, lerp(from, dipped, (y - low) / (dipped_y - low)) + ease);
        }
        return needed;
    };
}

/// Where a tabard's panels begin, just over the shoulders.
float tabard_top(const Dims& dims) { return dims.shoulder_y + 0.03f; }

/// The sections of the panels that hang from the shoulders nearly to the knees, front and back, standing off the top
/// under them as that is sewn.
Sections tabard_sections(const Ctx& ctx) {
    const Dims& dims = ctx.dims;
    const Hang hang = tops::hang(Top::Tabard, dims);
    const float top = tabard_top(dims);
    const std::array<EasePoint, 4> fit{
        {{pelvis_y(dims), 0.06f}, {waist_y(dims), 0.05f}, {chest_y(dims), 0.04f}, {top, 0.025f}}};
    Rings body = bodice(dims, fit);
    body.front().y = top;
    body.back().keep = false;

    Rings rings = ctx.thin(with_skirt(body, dims, hang, 0.045f));
    if (ctx.quality.is_far() && rings.size() >= 5) rings = {rings[0], rings[2], rings[rings.size() - 2], rings.back()};
    Sections sections = fitted(ctx, rings, hang);
    // Its rings lie where those of the top under it do, wherever that stands out of its bands, and clear it as it is
    // sewn, with the legs below it.
    constexpr float OFF_THE_TOP = 0.002f;
    const std::span<const Sec> beneath = ctx.beneath.empty() ? std::span<const Sec>(ctx.top) : ctx.beneath;
    const Reach under =
        with_dipped_neckline(ctx, under_cut(dims, ctx.mail), beneath, OFF_THE_TOP,
                             over_sewn(dims, what_shows_under(ctx, neckline_y(dims)), beneath, OFF_THE_TOP, top));
    follow(dims, sections, beneath, top);
    go_round(dims, sections, under);
    clear_between(dims, sections, under, 0);
    return sections;
}

/// The sections of the panels, taken from the context's top where that was made round them.
Sections panel_sections(const Ctx& ctx) {
    if (ctx.beneath.empty()) return tabard_sections(ctx);
    Sections panels;
    const float top = tabard_top(ctx.dims);
    for (const Sec& section : ctx.top) {
        if (section.y <= top) panels.push_back(section);
    }
    return panels;
}

/// One of the two panels, as far round as it hangs either side of `azimuth`.
void tabard_panel(const Ctx& ctx, Mesh& mesh, const Sections& sections, float azimuth) {
    constexpr float HALF_ANGLE = 0.7f;
    const int segments = ctx.quality.count(8, 6, 6);
    panel(ctx, mesh, sections, segments, {azimuth - HALF_ANGLE, azimuth + HALF_ANGLE});
    cover_torso(ctx.dims, mesh, neckline_y(ctx.dims));
}

/// A straight line down the middle of a panel's front between two heights, on which something flat can lie: how far
/// forward it is halfway up, and how far it leans back for each metre up. Where the cloth bulges out between the ends,
/// the line stands as far out.
struct FrontLine {
    float middle = 0;
    float lean = 0;
};

FrontLine front_line(const Dims& dims, const Sections& panel, float low, float high) {
    const auto front_at = [&](float y) {
        const std::optional<Swollen> cloth = reach_between(dims, panel, y);
        return cloth ? cloth->front : 0.0f;
    };
    const float bottom = front_at(low);
    const float top = front_at(high);
    // Its bands are flat between its rings, so it bulges out furthest at one of them.
    float bulge = 0;
    for (const Sec& section : panel) {
        if (section.y <= low || section.y >= high) continue;
        bulge = std::max(bulge, front_at(section.y) - lerp(bottom, top, (section.y - low) / (high - low)));
    }
    return {.middle = (bottom + top) / 2 + bulge, .lean = (bottom - top) / (high - low)};
}

/// A cross on the chest, lying on the front panel as that was widened to clear what it covers.
void tabard_device(const Ctx& ctx, Mesh& mesh, const Sections& panel) {
    constexpr V3 UPRIGHT{0.022f, 0.1f, 0.006f};
    constexpr V3 CROSSBAR{0.07f, 0.022f, UPRIGHT.z};
    const float shoulder = ctx.dims.shoulder_y;
    const float middle = shoulder - 0.14f;
    const float bar = shoulder - 0.12f;
    const FrontLine cloth = front_line(ctx.dims, panel, middle - UPRIGHT.y / 2, middle + UPRIGHT.y / 2);
    const float z = -cloth.middle - UPRIGHT.z / 2 - 0.001f;
    const M3 leaning = M3::about_x(std::atan(cloth.lean));
    mesh.box({.origin = {0, middle, z}, .basis = leaning, .scale = UPRIGHT}, ACCENT, Bone::Body);
    mesh.box({.origin = {0, bar, z + cloth.lean * (bar - middle)}, .basis = leaning, .scale = CROSSBAR}, ACCENT,
             Bone::Body);
}

}  // namespace

void shirt_long(const Ctx& ctx, Mesh& mesh) {
    shirt(ctx, mesh, {.end = at_wrist(ctx.dims), .cuff = {.height = 0.02f, .ease = 0.005f}, .billow = 0.009f});
}

void shirt_rolled(const Ctx& ctx, Mesh& mesh) {
    shirt(ctx, mesh, {.end = elbow_y(ctx.dims) - 0.02f, .cuff = {.height = 0.035f, .ease = 0.012f}});
}

void tunic_short(const Ctx& ctx, Mesh& mesh) { tunic(ctx, mesh, hang(Top::TunicShort, ctx.dims)); }

void tunic_long(const Ctx& ctx, Mesh& mesh) { tunic(ctx, mesh, hang(Top::TunicLong, ctx.dims)); }

void kirtle(const Ctx& ctx, Mesh& mesh) {
    laced_dress(ctx, mesh, {.top = Top::Kirtle, .hem_band = KIRTLE_HEM_BAND, .cuff_height = 0.02f});
}

void gown(const Ctx& ctx, Mesh& mesh) {
    laced_dress(ctx, mesh, {.top = Top::Gown, .hem_band = GOWN_HEM_BAND, .cuff_height = 0.03f, .sleeve_flare = 0.065f});
}

/// With a band down the front and bell sleeves.
void robe(const Ctx& ctx, Mesh& mesh) {
    const Dims& dims = ctx.dims;
    const Hang hang = tops::hang(Top::Robe, dims);
    trunk(ctx, mesh, robe_cut(dims));
    collar(ctx, mesh, ROBE_COLLAR);
    front_band(ctx, mesh, hang);
    sleeves(ctx, mesh,
            {.end = at_wrist(dims),
             .cuff = {.height = 0.04f, .ease = 0.006f},
             .ease_top = 0.016f,
             .ease_end = 0.012f,
             .flare = 0.05f});
}

/// Laced and buttoned.
void jerkin(const Ctx& ctx, Mesh& mesh) {
    const Dims& dims = ctx.dims;
    const Sections shirt = trunk_sections(ctx, shirt_cut(dims));
    const Sections body = trunk(ctx, mesh, jerkin_cut(dims), shirt);
    // Above where it dives into the shirt, its laces lie on the shirt.
    const Reach outermost = [&](float y) -> std::optional<Swollen> {
        const std::optional<Swollen> own = reach_between(dims, body, y);
        const std::optional<Swollen> under = reach_between(dims, shirt, y);
        if (own && under) return wider(*own, *under);
        return own ? own : under;
    };
    laces(ctx, mesh,
          {.top = dims.shoulder_y - 0.07f,
           .bottom = dims.hip_y + 0.1f,
           .ease = 0.026f,
           .shade = 0.7f,
           .lies_on = outermost});
    if (ctx.quality.is_near()) jerkin_buttons(ctx, mesh);
}

/// With a high collar, closed by toggles.
void gambeson(const Ctx& ctx, Mesh& mesh) {
    const Dims& dims = ctx.dims;
    const Hang hang = tops::hang(Top::Gambeson, dims);
    const TopCut cut = gambeson_cut(dims, ctx.quality);
    const float quilt = cut.spec.quilt;
    trunk(ctx, mesh, cut);
    collar(ctx, mesh, GAMBESON_COLLAR);
    sleeves(ctx, mesh,
            {.end = at_wrist(dims),
             .cuff = {.height = 0.03f, .ease = 0.006f},
             .ease_top = 0.026f,
             .ease_end = 0.014f,
             .billow = 0.008f,
             .quilt = quilt});
    if (ctx.quality.is_near()) gambeson_toggles(ctx, mesh, hang.hem);
}

/// To the elbows, with a collar.
void mail(const Ctx& ctx, Mesh& mesh) {
    const Dims& dims = ctx.dims;
    trunk(ctx, mesh, mail_cut(dims));
    collar(ctx, mesh, MAIL_COLLAR);
    sleeves(ctx, mesh,
            {.end = elbow_y(dims) - 0.01f,
             .cuff = {.height = 0.016f, .ease = 0.004f},
             .ease_top = 0.014f,
             .ease_end = 0.012f});
}

void tabard_front(const Ctx& ctx, Mesh& mesh) {
    const Sections sections = panel_sections(ctx);
    tabard_panel(ctx, mesh, sections, 0);
    if (!ctx.quality.is_far()) tabard_device(ctx, mesh, sections);
}

void tabard_back(const Ctx& ctx, Mesh& mesh) { tabard_panel(ctx, mesh, panel_sections(ctx), PI); }

std::optional<CollarSpec> collar_of(Top top, bool mail_under) {
    switch (top) {
        case Top::TunicShort:
        case Top::TunicLong: return TUNIC_COLLAR;
        case Top::Gambeson: return GAMBESON_COLLAR;
        case Top::Robe: return ROBE_COLLAR;
        case Top::Gown:
        case Top::Kirtle: return mail_under ? std::optional(MAIL_COLLAR) : std::nullopt;
        case Top::None:
        case Top::Jerkin:
        case Top::Tabard: break;
    }
    return mail_under ? MAIL_COLLAR : SHIRT_COLLAR;
}

Sections body_sections(const Ctx& ctx, Top top, bool mail_under) {
    const Dims& dims = ctx.dims;
    if (top == Top::Tabard && !ctx.beneath.empty()) {
        // The panels, closed round the top under them, up to where that closes round the neck.
        Sections sections = tabard_sections(ctx);
        const float panels_end = sections.back().y;
        for (const Sec& section : ctx.beneath) {
            if (section.y > panels_end) sections.push_back(section);
        }
        return sections;
    }
    const TopCut cut = [&] {
        switch (top) {
            case Top::None:
            case Top::Tabard: return under_cut(dims, mail_under);
            case Top::Jerkin: return jerkin_cut(dims);
            case Top::TunicShort:
            case Top::TunicLong: return tunic_cut(dims, hang(top, dims));
            case Top::Gambeson: return gambeson_cut(dims, ctx.quality);
            case Top::Gown: return dress_cut(dims, top, GOWN_HEM_BAND);
            case Top::Kirtle: return dress_cut(dims, top, KIRTLE_HEM_BAND);
            case Top::Robe: return robe_cut(dims);
        }
        return shirt_cut(dims);
    }();
    const Sections beneath = cut.spec.over_a_shirt ? trunk_sections(ctx, shirt_cut(dims)) : Sections{};
    Sections sections = trunk_sections(ctx, cut, beneath);
    // The quilting's ridges stand out of the rings.
    for (Sec& section : sections)
        section.girth = {section.girth.rx + cut.spec.quilt, section.girth.rz + cut.spec.quilt};
    return sections;
}

}  // namespace ithmoor::toon::wardrobe::tops
