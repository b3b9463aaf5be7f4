#include "toon/wardrobe/trunk.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numeric.h"
#include "base/smoothstep.h"
#include "toon/wardrobe/garments.h"
#include "toon/wardrobe/measures.h"

namespace ithmoor::toon::wardrobe::tops {
namespace {

/// In radians to the metre: a ridge every 4.2 cm.
constexpr float QUILT_FREQUENCY = 150;

constexpr float LACE_SPACING = 0.032f;

/// How far a top stays off what it covers, where its own ease would leave less.
constexpr float CLEARANCE = 0.002f;

V3 quilted(V3 position, float height) {
    const float ridge = height * (0.5f + 0.5f * std::sin(QUILT_FREQUENCY * position.y));
    return position + normalised({position.x, 0, position.z}) * ridge;
}

/// The outline of the bare torso as it is lathed at a level. Coarser than the context's, it cuts straight across where
/// the torso curves in, as below the shoulders, and so stands further out there.
Profile lathed_torso(const Dims& dims, const Quality& quality) {
    return Torso::of(dims, quality.pick(2, 1, 1)).profile;
}

/// The bare torso's girth at a height, with this much ease, as it is lathed or as the context has it, the wider.
Girth bare_torso(const Ctx& ctx, const Profile& lathed, float y, float ease) {
    const float rx = std::max(ctx.trunk(y, 0).rx, geo::radius_at(lathed, y)) + ease;
    return {rx, ctx.dims.depth * rx};
}

/// Where the neckline dips in front it would sink into the chest, so there it goes no nearer the body than `ease`.
V3 on_the_chest(const Ctx& ctx, V3 dipped, float ease) {
    const Girth chest = ctx.trunk(dipped.y, ease);
    const float reach = std::hypot(dipped.x / std::max(chest.rx, 1e-6f), dipped.z / std::max(chest.rz, 1e-6f));
    if (reach >= 1 || reach <= 0) return dipped;
    return {dipped.x / reach, dipped.y, dipped.z / reach};
}

Shape trunk_shape(const Ctx& ctx, const TrunkSpec& spec, std::size_t top_section, float neckline_ease) {
    return [&ctx, &spec, top_section, neckline_ease](V3 plain, std::size_t section, const geo::Spoke& spoke) {
        if (section == top_section && spec.drop > 0) {
            plain.y -= spec.drop * smoothstep((spoke.cos - 0.1f) / 0.75f);
            plain = on_the_chest(ctx, plain, neckline_ease);
        }
        V3 position = bulged(ctx.dims, plain);
        if (section != top_section && section > 0 && spec.quilt > 0) position = quilted(position, spec.quilt);
        return position;
    };
}

}  // namespace

std::array<EasePoint, 4> BodiceEase::points(const Dims& dims) const {
    return {{{pelvis_y(dims), pelvis}, {waist_y(dims), waist}, {chest_y(dims), chest}, {neckline_y(dims), neckline}}};
}

Rings bodice(const Dims& dims, std::span<const EasePoint> ease) {
    const float shoulder = dims.shoulder_y;
    const float hip = dims.hip_y;
    Rings rings;
    for (const float y : {neckline_y(dims), shoulder + 0.018f, shoulder - 0.015f, shoulder - 0.07f, chest_y(dims),
                          hip + 0.3f, hip + 0.22f, hip + 0.16f, hip + 0.11f, pelvis_y(dims)}) {
        rings.push_back({.y = y, .ease = ease_at(ease, y)});
    }
    rings.front().keep = true;
    rings.back().keep = true;
    return rings;
}

Rings bodice(const Dims& dims, const BodiceEase& ease) { return bodice(dims, ease.points(dims)); }

Rings with_hem_band(Rings rings, const Hang& hang, float band_height) {
    rings.push_back({.y = hang.hem + band_height, .ease = hang.hem_ease, .keep = true});
    rings.push_back({.y = hang.hem + band_height, .ease = hang.hem_ease, .paint = TRIM, .keep = true});
    rings.push_back({.y = hang.hem, .ease = hang.hem_ease, .paint = TRIM, .keep = true});
    return rings;
}

Rings with_skirt(Rings rings, const Dims& dims, const Hang& hang, float band_height) {
    rings.push_back({.y = (pelvis_y(dims) + hang.hem) / 2, .ease = hang.hem_ease});
    return with_hem_band(std::move(rings), hang, band_height);
}

Sections fitted(const Ctx& ctx, const Rings& rings, const Hang& hang) {
    Sections sections;
    sections.reserve(rings.size());
    for (const Ring& ring : rings) {
        sections.push_back({.y = ring.y,
                            .girth = ctx.trunk_or_skirt(ring.y, ring.ease, hang),
                            .paint = ring.paint,
                            .sway = skirt_sway(ctx.dims, ring.y, hang.hem)});
    }
    std::reverse(sections.begin(), sections.end());
    return sections;
}

namespace {

/// The ease of the loosest legs that anything is worn with, boots' cuffs included: baggy on the thigh, closer below the
/// knee.
constexpr std::array<EasePoint, 2> loosest_legs(const Dims& dims) {
    const float knee = knee_y(dims);
    return {{{knee - 0.12f, 0.03f}, {knee + 0.04f, 0.034f}}};
}

/// Points on one half of a unit circle, where a leg's section may stand out of an ellipse round both legs.
const std::array<std::pair<float, float>, 8>& half_circle() {
    static const auto points = [] {
        std::array<std::pair<float, float>, 8> around{};
        for (std::size_t step = 0; step < around.size(); ++step) {
            const float angle = PI * static_cast<float>(step) / static_cast<float>(around.size());
            around[step] = {std::cos(angle), std::sin(angle)};
        }
        return around;
    }();
    return points;
}

/// The radius of the loosest leg tube at a height, up over the dome that closes it inside the seat; 0 above that.
float loosest_leg_radius(const Dims& dims, float y) {
    const float at_hip = leg_radius(dims, dims.hip_y) + ease_at(loosest_legs(dims), dims.hip_y);
    if (y <= dims.hip_y) return leg_radius(dims, y) + ease_at(loosest_legs(dims), y);
    const float rim = legs::RIM_RISE * at_hip;
    return y < dims.hip_y + rim ? lerp(at_hip, legs::RIM_WIDTH * at_hip, (y - dims.hip_y) / rim) : 0;
}

/// The least level ellipse round the body's axis that holds both legs, at their loosest, at a height.
Girth round_the_legs(const Dims& dims, float y) {
    const float radius = loosest_leg_radius(dims, y);
    if (radius <= 0) return POLE;
    const float rx = dims.hip_x + radius;
    float rz = radius;
    for (const auto& [cos, sin] : half_circle()) {
        const float x = dims.hip_x + radius * cos;
        const float z = radius * sin;
        const float room = 1 - square(x / (rx + CLEARANCE));
        if (room > 0) rz = std::max(rz, z / std::sqrt(room));
    }
    return {rx, rz};
}

/// As many as the body's own torso is lathed with.
int torso_segments(const Quality& quality) { return quality.count(12, 9, 6); }

/// The lowest height at which the bare torso still shows under a top that hides it up to `hidden_to`: the body drops
/// only the bands of its skin that lie wholly within what is hidden, so the band that reaches above shows whole.
float skin_shows_from(const Dims& dims, float hidden_to) {
    float from = hidden_to;
    for (const ProfilePoint& point : Torso::control_points(dims)) {
        if (point.y <= hidden_to) from = point.y;
    }
    return from;
}

}  // namespace

Cut what_shows_under(const Ctx& ctx, float hidden_to, std::optional<Hang> over, int segments) {
    const float ring_takes_over = neckline_y(ctx.dims) - 0.01f;
    const float bare_from = skin_shows_from(ctx.dims, hidden_to);
    // Where the body and the top are lathed with other numbers of corners, those of the body may meet the top's flat
    // sides.
    const bool matched = segments == 0 || segments == torso_segments(ctx.quality);
    const float skin_flat = matched ? 1.0f : std::cos(PI / static_cast<float>(segments));
    return [&ctx, bare_from, skin_flat, ring_takes_over, over, seat = legs::seat_sections(ctx, legs::LOOSEST_SEAT),
            torso = lathed_torso(ctx.dims, ctx.quality)](float y) {
        const bool bare = y > bare_from && y < ring_takes_over;
        Girth under = bare ? bare_torso(ctx, torso, y, CLEARANCE) : POLE;
        under = {under.rx / skin_flat, under.rz / skin_flat};
        const auto widen = [&under](Girth girth) { under = wider(under, eased(girth, CLEARANCE)); };
        if (const auto legwear = girth_between(ctx.dims, seat, y)) widen(*legwear);
        if (y > ctx.dims.ankle_y) widen(round_the_legs(ctx.dims, y));
        if (over && y >= over->hem && y < ring_takes_over) widen(ctx.trunk_or_skirt(y, over->hem_ease, *over));
        return under;
    };
}

namespace {

int trunk_segments(const Ctx& ctx) { return ctx.quality.count(14, 8, 6); }

/// The height up to which a top hides the bare torso. One closed round the neck covers the whole torso far off, where
/// the one band left from under the shoulders up to the neck is too coarse to follow them. Nearer, the skin shows
/// where its neckline dips in front.
float covered_to(const Ctx& ctx, const TrunkSpec& spec) {
    if (spec.neck_ease && ctx.quality.is_far()) return std::max(spec.covers_to, torso_top_y(ctx.dims));
    return spec.covers_to;
}

/// The rings that the context's level keeps of a top's. Of a top closed round the neck, the middle level keeps the ring
/// on the shoulders in place of the one below them, so that the short band from there to the neck goes round the
/// shoulders rather than cutting across them.
Rings kept_rings(const Ctx& ctx, const TopCut& cut) {
    Rings kept = ctx.thin(cut.rings);
    const bool closed = cut.spec.neck_ease.has_value();
    const bool mid = !ctx.quality.is_near() && !ctx.quality.is_far();
    if (!closed || !mid || cut.rings.size() < 3 || kept.size() < 2) return kept;
    const Ring& on_shoulders = cut.rings[1];
    const Ring& below = cut.rings[2];
    if (!on_shoulders.keep && kept[1].y == below.y) kept[1] = on_shoulders;
    return kept;
}

}  // namespace

Sections trunk_sections(const Ctx& ctx, const TopCut& cut, std::span<const Sec> beneath) {
    const TrunkSpec& spec = cut.spec;
    Sections sections = fitted(ctx, kept_rings(ctx, cut), spec.hang);
    if (spec.neck_ease) sections.back().girth = circle(neck_base_r(ctx.dims) + *spec.neck_ease);
    const float bare_from = spec.over_a_shirt ? neckline_y(ctx.dims) : covered_to(ctx, spec);
    const float over_from = spec.over_a_shirt ? spec.lies_over_to : 0;
    const Reach under = over_sewn(ctx.dims, what_shows_under(ctx, bare_from, std::nullopt, trunk_segments(ctx)),
                                  beneath, CLEARANCE, over_from);
    // Over a shirt, it has rings where the shirt's stand out of its bands.
    if (spec.over_a_shirt) follow(ctx.dims, sections, beneath, over_from);
    // Each ring clears what it covers at its own height, where that may reach out between the heights at which the
    // bands on either side of it are looked at; a ring round the neck keeps its girth.
    go_round(ctx.dims, std::span(sections).first(spec.neck_ease ? sections.size() - 1 : sections.size()), under);
    // Only the corners are made to clear, beyond the bare body where its own corners may meet the flat sides: a shirt
    // widened by its flat sides all round would stand through the top over it, which is cut round the shirt as it
    // would be without.
    clear_between(ctx.dims, sections, under, 0, spec.neck_ease ? Pinned::Top : Pinned::None);
    return sections;
}

void trunk(const Ctx& ctx, Mesh& mesh, const TopCut& cut, std::span<const Sec> beneath) {
    const TrunkSpec& spec = cut.spec;
    const Sections sections = trunk_sections(ctx, cut, beneath);
    mesh.lathe(sections, {.segments = trunk_segments(ctx),
                          .skin = skirt_skin(ctx.dims),
                          .shape = trunk_shape(ctx, spec, sections.size() - 1, cut.rings.front().ease)});
    cover_torso(ctx.dims, mesh, covered_to(ctx, spec));
}

Sections collar_sections(const Dims& dims, const CollarSpec& spec) {
    const auto ring = [&](float y, float radius) {
        return Sec{.y = y, .girth = circle(radius), .cz = Dims::NECK_Z, .paint = spec.paint};
    };
    const float neck = dims.neck_r;
    const float foot = neckline_y(dims);
    const Sec edge = ring(foot + spec.height, 1.03f * neck + 0.012f);
    return {
        ring(foot, neck_base_r(dims) + 0.024f + spec.spread),
        ring(foot + spec.height / 2, 1.08f * neck + 0.016f + spec.spread / 2),
        edge,
        edge,
        ring(edge.y - 0.004f, neck + 0.003f),
    };
}

void collar(const Ctx& ctx, Mesh& mesh, const CollarSpec& spec) {
    if (ctx.quality.is_far()) return;
    mesh.lathe(collar_sections(ctx.dims, spec), {.segments = ctx.quality.count(10, 6, 6), .skin = follows(Bone::Body)});
}

void laces(const Ctx& ctx, Mesh& mesh, const LacesSpec& spec) {
    if (!ctx.quality.is_near()) return;
    const int gaps = std::max(round_half_away<int>((spec.top - spec.bottom) / LACE_SPACING), 2);
    for (int crossing = 0; crossing <= gaps; ++crossing) {
        const float y = stepped(spec.top, std::max(spec.bottom, spec.end), crossing, gaps);
        const float z = ctx.front_z(y, ctx.trunk(y, spec.ease + 0.002f)) - 0.0015f;
        for (const Side& side : SIDES) {
            mesh.box({.origin = {side.sign * 0.012f, y, z},
                      .basis = M3::about_z(side.sign * 0.5f),
                      .scale = {0.026f, 0.0045f, 0.004f}},
                     TRIM.shaded(spec.shade), Bone::Body);
        }
    }
}

}  // namespace ithmoor::toon::wardrobe::tops
