/*
 * Builds four kinds of legwear from one recipe: a lathed seat that moves with the body, and two
 * leg tubes. A kind differs in its seat ease and its rings, which are heights from hip to ankle
 * with an ease over the bare leg. leg() turns the rings into sections that rise from the foot, and
 * pair_of() lathes those once for each side, so rings must be listed from the top down. The
 * section functions at the end give the same shapes without a mesh, and radius_between() measures
 * them.
 */
#include <algorithm>
#include <array>
#include <span>

#include "toon/wardrobe/drape.h"
#include "toon/wardrobe/garments.h"
#include "toon/wardrobe/measures.h"

namespace ithmoor::toon::wardrobe::legs {
namespace {

/// The ease of cloth that clings.
constexpr float SNUG = 0.004f;

// Both the last ring of the seat and the height given to cover_torso() come from here, so the two
// can't drift apart.
float seat_top(const Dims& dims) { return dims.hip_y + 0.1f; }

/// Closed under the crotch, and drawn in at the top to go under any shirt.
void seat(const Ctx& ctx, Mesh& mesh, float ease) {
    mesh.lathe(seat_sections(ctx, ease),
               {.segments = ctx.quality.count(14, 8, 6), .skin = follows(Bone::Body), .shape = body_bulge(ctx.dims)});
}

/// Fits the rings round a leg, closed under the last and domed over the first. Far, it is a spike with one ring
/// halfway.
Sections leg(const Ctx& ctx, const Rings& rings) {
    Sections sections;
    // Ease is added to the bare leg's radius at that height: a radius of 0.06 with an ease of
    // 0.004 makes a ring of 0.064.
    for (const Ring& ring : rings) {
        const float radius = leg_radius(ctx.dims, ring.y) + ring.ease;
        sections.push_back({.y = ring.y, .girth = circle(radius), .paint = ring.paint, .keep = ring.keep});
    }
    // This pole is what closes the foot end, so it is marked to be kept through thinning.
    sections.push_back({.y = rings.back().y - 0.012f, .girth = POLE, .paint = rings.back().paint, .keep = true});
    // From here the sections rise, in the same order as the seat's, because the order decides
    // which way the faces look. The front is now the lower pole and the back is the hip ring.
    std::reverse(sections.begin(), sections.end());

    // A copy and not a reference, since the pushes below may move the vector's storage.
    const Sec hip = sections.back();
    const float radius = hip.girth.rx;
    sections.push_back(
        {.y = hip.y + RIM_RISE * radius, .girth = circle(RIM_WIDTH * radius), .paint = hip.paint, .keep = true});
    // The dome scales with the leg: over a hip ring of radius 0.1, its pole stands 0.032 higher.
    sections.push_back({.y = hip.y + 0.32f * radius, .girth = POLE, .paint = hip.paint, .keep = true});

    // The middle is counted with the poles and the rim. Hose without a garter has 8 rings and so
    // 11 sections, and index 5 is the ring 0.02 above the knee. The dome is left out, so the last
    // section is the hip ring itself.
    if (ctx.quality.is_far()) return {sections.front(), sections[sections.size() / 2], hip};
    return ctx.thin(sections);
}

/// A seat and two legs cut to the same rings.
void pair_of(const Ctx& ctx, Mesh& mesh, float seat_ease, const Rings& rings) {
    const Dims& dims = ctx.dims;
    seat(ctx, mesh, seat_ease);
    // Built once for both sides: centred_on() works on a copy and changes only the centre, so the
    // legs can't differ in cut.
    const Sections tube = leg(ctx, rings);
    for (const Side& side : SIDES) {
        mesh.lathe(centred_on(side.sign * dims.hip_x, tube),
                   {.segments = leg_segments(ctx), .skin = joint_ramp(side.leg, side.knee, knee_y(dims))});
    }
    // Hidden well past the top of the seat, because cloth as close as SNUG leaves the bare leg
    // almost no room beneath it.
    mesh.hide_both("leg", -1, dims.hip_y + 0.2f);
    cover_torso(dims, mesh, seat_top(dims));
}

/// Where cloth that goes into a shoe ends.
float at_ankle(const Dims& dims) { return dims.ankle_y + 0.006f; }

// Two rings at one height make a sharp step in the cloth, out to the band and back in again.
// Around y = 0.3 the rings lie at 0.312, 0.312, 0.288 and 0.288, still from the top down.
void add_garter(Rings& rings, float y) {
    constexpr float HALF_WIDTH = 0.012f;
    rings.push_back({.y = y + HALF_WIDTH, .ease = 0.005f, .keep = true});
    rings.push_back({.y = y + HALF_WIDTH, .ease = 0.011f, .paint = TRIM, .keep = true});
    rings.push_back({.y = y - HALF_WIDTH, .ease = 0.011f, .paint = TRIM, .keep = true});
    rings.push_back({.y = y - HALF_WIDTH, .ease = 0.005f, .keep = true});
}

/// Wrappings round the lower leg.
Rings lower(float top, float bottom) {
    // Four turns need five rings, and only the first and last are marked to be kept, so the ones
    // between may be thinned away.
    constexpr int TURNS = 4;
    Rings rings;
    for (int turn = 0; turn <= TURNS; ++turn) {
        const bool at_end = turn == 0 || turn == TURNS;
        rings.push_back({.y = stepped(top, bottom, turn, TURNS), .ease = SNUG, .paint = TRIM, .keep = at_end});
    }
    return rings;
}

/// Baggy on the thigh and gathered into a band at the hem, with wrappings from there to the ankle.
Rings braies_rings(const Ctx& ctx, float hem) {
    const float hip = ctx.dims.hip_y;
    const float fullest = hip - 0.05f;
    // The points run upwards, unlike the rings, and start at the hem.
    const std::array<EasePoint, 4> fit{{{hem, 0.012f}, {hem + 0.12f, 0.034f}, {fullest, 0.034f}, {hip + 0.05f, 0.03f}}};
    const auto baggy = [&](float y) { return Ring{.y = y, .ease = ease_at(fit, y)}; };
    // The floor keeps the two lower baggy rings at least 0.025 apart when the hem comes close to
    // the hip. With a fall of 0.2 they lie 0.1 and 0.15 below the fullest point.
    const float fall = std::max(fullest - hem, 0.1f);
    const float gather = hem + 0.03f;
    const float band_top = hem + 0.014f;
    const float band_bottom = hem - 0.012f;
    Rings rings{
        {.y = hip, .ease = 0.03f, .keep = true},
        baggy(fullest),
        baggy(fullest - 0.5f * fall),
        baggy(fullest - 0.75f * fall),
        {.y = gather, .ease = 0.8f * ease_at(fit, gather), .keep = true},
        {.y = band_top, .ease = 0.015f, .keep = true},
        {.y = band_top, .ease = 0.017f, .paint = TRIM, .keep = true},
        {.y = band_bottom, .ease = 0.017f, .paint = TRIM, .keep = true},
        {.y = band_bottom, .ease = 0.007f, .paint = TRIM, .keep = true},
    };
    // Starts 0.008 below the band's lower edge, so adding these at the end keeps the whole list
    // running downwards.
    const Rings wrappings = lower(hem - 0.02f, at_ankle(ctx.dims));
    rings.insert(rings.end(), wrappings.begin(), wrappings.end());
    return rings;
}

// The short hem stays 0.025 above the knee; the long one goes 0.45 of the way down the shin, to
// 0.32 for a knee at 0.5 and a shin of 0.4.
float braies_hem(const Dims& dims) { return knee_y(dims) + 0.025f; }
float braies_long_hem(const Dims& dims) { return knee_y(dims) - 0.45f * dims.shin_len; }

/// Tight from hip to ankle, with a garter halfway down the shin.
Rings hose_rings(const Ctx& ctx) {
    const Dims& dims = ctx.dims;
    const float knee = knee_y(dims);
    Rings rings{
        {.y = dims.hip_y, .ease = SNUG, .keep = true},           {.y = dims.hip_y - 0.1f, .ease = SNUG},
        {.y = dims.hip_y - 0.5f * dims.thigh_len, .ease = SNUG}, {.y = knee + 0.02f, .ease = SNUG, .keep = true},
        {.y = knee - 0.02f, .ease = SNUG, .keep = true},         {.y = knee - 0.35f * dims.shin_len, .ease = SNUG},
    };
    // Has to be added at this point: it sits between the ring at 0.35 of the shin and the ones
    // near the ankle, and leg() doesn't sort.
    if (ctx.quality.is_near()) add_garter(rings, knee - 0.5f * dims.shin_len);
    rings.push_back({.y = dims.ankle_y + 0.2f * dims.shin_len, .ease = SNUG});
    rings.push_back({.y = at_ankle(dims), .ease = SNUG, .keep = true});
    return rings;
}

/// Loose at the hip and narrowing to a cuff above the ankle.
Rings trousers_rings(const Dims& dims) {
    constexpr float CUFF_EASE = 0.013f;
    const float hip = dims.hip_y;
    const float knee = knee_y(dims);
    const float hem = dims.ankle_y + 0.02f;
    const float cuff_top = hem + 0.05f;
    // Points rise from hem to hip. Near the cuff they allow 0.006 to 0.008, so the cuff at 0.013
    // stands out from the leg, with a step where two rings share cuff_top.
    const std::array<EasePoint, 5> fit{
        {{hem, 0.006f}, {knee - 0.1f, 0.008f}, {knee + 0.03f, 0.014f}, {hip - 0.1f, 0.022f}, {hip, 0.024f}}};
    const auto loose = [&](float y) { return Ring{.y = y, .ease = ease_at(fit, y)}; };
    return {
        {.y = hip, .ease = 0.024f, .keep = true},
        loose(hip - 0.1f),
        loose(hip - 0.55f * dims.thigh_len),
        loose(knee + 0.04f),
        loose(knee - 0.12f),
        loose(hem + 0.14f),
        {.y = cuff_top, .ease = ease_at(fit, cuff_top), .keep = true},
        {.y = cuff_top, .ease = CUFF_EASE, .paint = TRIM, .keep = true},
        {.y = hem, .ease = CUFF_EASE, .paint = TRIM, .keep = true},
    };
}

}  // namespace

// Sections rise from a pole under the crotch. The ease given holds up to just below the hip and
// then falls to SNUG at pelvis_y(). Far, the ring at hip + 0.04 is dropped, which leaves four
// sections.
Sections seat_sections(const Ctx& ctx, float ease) {
    const float hip = ctx.dims.hip_y;
    const std::array<EasePoint, 2> fit{{{hip - 0.02f, ease}, {pelvis_y(ctx.dims), SNUG}}};
    const auto ring = [&](float y) { return Sec{.y = y, .girth = ctx.trunk(y, ease_at(fit, y))}; };

    Sections sections{{.y = hip - 0.11f, .girth = POLE}, ring(hip - 0.075f), ring(hip - 0.03f)};
    if (!ctx.quality.is_far()) sections.push_back(ring(hip + 0.04f));
    sections.push_back(ring(seat_top(ctx.dims)));
    return sections;
}

// Both lengths of braies take the return after the switch, as would a value outside the
// enumeration. With no default case, a compiler can warn about a new kind that isn't handled.
float seat_ease(Legwear kind) {
    switch (kind) {
        case Legwear::Hose: return 0.006f;
        case Legwear::Trousers: return 0.012f;
        case Legwear::Braies:
        case Legwear::BraiesLong: break;
    }
    return LOOSEST_SEAT;
}

// The two lengths of braies differ only in the hem they pass on.
Rings rings_of(const Ctx& ctx, Legwear kind) {
    switch (kind) {
        case Legwear::Hose: return hose_rings(ctx);
        case Legwear::Trousers: return trousers_rings(ctx.dims);
        case Legwear::Braies: return braies_rings(ctx, braies_hem(ctx.dims));
        case Legwear::BraiesLong: break;
    }
    return braies_rings(ctx, braies_long_hem(ctx.dims));
}

// The tube that pair_of() lathes for this kind, before it is moved out to either hip.
Sections tube_sections(const Ctx& ctx, Legwear kind) { return leg(ctx, rings_of(ctx, kind)); }

void hose(const Ctx& ctx, Mesh& mesh) { pair_of(ctx, mesh, seat_ease(Legwear::Hose), rings_of(ctx, Legwear::Hose)); }

void trousers(const Ctx& ctx, Mesh& mesh) {
    pair_of(ctx, mesh, seat_ease(Legwear::Trousers), rings_of(ctx, Legwear::Trousers));
}

void braies(const Ctx& ctx, Mesh& mesh) {
    pair_of(ctx, mesh, seat_ease(Legwear::Braies), rings_of(ctx, Legwear::Braies));
}

void braies_long(const Ctx& ctx, Mesh& mesh) {
    pair_of(ctx, mesh, seat_ease(Legwear::BraiesLong), rings_of(ctx, Legwear::BraiesLong));
}

int leg_segments(const Ctx& ctx) { return ctx.quality.count(9, 6, 6); }

std::array<Sections, 4> every_tube(const Ctx& ctx) {
    return {tube_sections(ctx, Legwear::Hose), tube_sections(ctx, Legwear::Trousers),
            tube_sections(ctx, Legwear::Braies), tube_sections(ctx, Legwear::BraiesLong)};
}

// Expects sections that rise, as leg() makes them, and takes the first neighbouring pair that
// spans y. Between radii of 0.05 at 0.2 and 0.07 at 0.3, a height of 0.25 gives 0.06. Above,
// below, or with fewer than two sections, the answer is 0.
float radius_between(std::span<const Sec> tube, float y) {
    for (std::size_t upper = 1; upper < tube.size(); ++upper) {
        const Sec& low = tube[upper - 1];
        const Sec& high = tube[upper];
        if (y < low.y || y > high.y) continue;
        // Sections at one height have no distance to divide by, so this must come before the lerp.
        if (at_seam(low, high)) return std::max(low.girth.rx, high.girth.rx);
        return lerp(low.girth.rx, high.girth.rx, (y - low.y) / (high.y - low.y));
    }
    return 0;
}

}  // namespace ithmoor::toon::wardrobe::legs
