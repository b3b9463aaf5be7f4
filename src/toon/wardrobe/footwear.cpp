#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "toon/wardrobe/drape.h"
#include "toon/wardrobe/garments.h"
#include "toon/wardrobe/measures.h"

namespace ithmoor::toon::wardrobe::feet {
namespace {

// Where a shoe has its sections, from 1 at the heel to -1 at the toe.
constexpr std::array NEAR_STATIONS{1.0f, 0.9f, 0.7f, 0.42f, 0.1f, -0.22f, -0.52f, -0.78f, -0.95f, -1.0f};
constexpr std::array MID_STATIONS{1.0f, 0.55f, -0.1f, -0.65f, -1.0f};
constexpr std::array FAR_STATIONS{1.0f, 0.2f, -0.6f, -1.0f};

float foot_x(const Dims& dims, const Side& side) { return side.sign * (dims.hip_x + Dims::FOOT_SPLAY); }

/// Where a shaft or a collar rises out of the shoe.
float shoe_top(const Dims& dims) { return dims.ankle_y - 0.005f; }

/// The form that a shoe is made on.
struct Last {
    float toe = 0;   ///< How much longer the toe is drawn out, as a share of half the foot.
    float heel = 0;  ///< How much thicker the sole is at the back.
};

/// A closed upper that narrows and flattens towards the toe, on a sole unless far.
void shoe(const Ctx& ctx, Mesh& mesh, const Side& side, const Last& last) {
    const float half_width = ctx.dims.foot_half_width() + 0.009f;
    const float half_length = ctx.dims.foot_half_length() + 0.012f;
    const float x = foot_x(ctx.dims, side);

    std::vector<LSec> upper;
    std::vector<LSec> sole;
    for (const float station : ctx.quality.pick<std::span<const float>>(NEAR_STATIONS, MID_STATIONS, FAR_STATIONS)) {
        const float fullness = std::sqrt(std::max(1 - square(station), 0.0f));
        const float toeward = clamp01(-station);
        const float z = (1 + last.toe * square(toeward)) * half_length * station + Dims::FOOT_Z;
        const float width = (1 - 0.15f * square(toeward)) * half_width * fullness;
        const float heel_cup = 1 + 0.1f * std::max(station - 0.5f, 0.0f);
        const float heel_block = std::max(station, 0.0f) * last.heel / 2;
        upper.push_back({.z = z,
                         .cx = x,
                         .cy = 0.034f - 0.0077f * square(toeward),
                         .rx = width * heel_cup,
                         .ry = 0.044f * fullness * (1 - 0.35f * toeward)});
        sole.push_back({.z = z,
                        .cx = x,
                        .cy = 0.0075f + heel_block,
                        .rx = std::sqrt(fullness) * (width + 0.005f),
                        .ry = fullness > 0 ? 0.0078f + heel_block : 0});
    }
    mesh.loft(upper, ctx.quality.count(10, 6, 6), LEATHER, side.foot);
    if (!ctx.quality.is_far()) mesh.loft(sole, ctx.quality.count(8, 6, 6), SOLE, side.foot);
}

int ankle_segments(const Ctx& ctx) { return ctx.quality.count(10, 6, 6); }

/// Sews sections round an ankle. They follow the foot up to `bends_from`, and the shin from `bends_over` higher.
void round_ankle(const Ctx& ctx, Mesh& mesh, const Side& side, const Sections& sections, float bends_from,
                 float bends_over) {
    const auto skin = [&](V3 position, const geo::Spoke&) {
        return BoneWeights::blend(side.foot, side.knee, (position.y - bends_from) / bends_over);
    };
    mesh.lathe(centred_on(side.sign * ctx.dims.hip_x, sections), {.segments = ankle_segments(ctx), .skin = skin});
}

/// The least radius of a ring round a leg, lathed with so many segments, whose flat sides clear any of the legwear
/// that may be tucked into it, as that is sewn. Where the two have as many corners, those meet and only they must
/// clear.
float over_legwear(const Ctx& ctx, std::span<const Sections> legwear, float y, int segments) {
    constexpr float CLEARANCE = 0.002f;
    const float flat = segments == legs::leg_segments(ctx) ? 1.0f : std::cos(PI / static_cast<float>(segments));
    float widest = 0;
    for (const Sections& tube : legwear) widest = std::max(widest, legs::radius_between(tube, y));
    return widest / flat + CLEARANCE;
}

/// How high a boot's shaft reaches: a little above the middle of the shin.
float shaft_top(const Dims& dims) { return lerp(dims.ankle_y, knee_y(dims), 0.62f); }

/// A buckle on the front of a boot's cuff.
void buckle(const Ctx& ctx, Mesh& mesh, const Side& side, float mouth) {
    const Dims& dims = ctx.dims;
    mesh.box({.origin = {side.sign * dims.hip_x, shaft_top(dims) - 0.018f, -(mouth + 0.016f)},
              .scale = {0.018f, 0.012f, 0.006f}},
             BRASSWORK, side.knee);
}

struct Shaft {
    Sections sections;
    float mouth = 0;  ///< Its radius at the top, where the cuff turns down.
};

/// A shaft to above the middle of the shin, its top turned down as a cuff.
Shaft shaft_of(const Ctx& ctx) {
    const Dims& dims = ctx.dims;
    const std::array<Sections, 4> legwear = legs::every_tube(ctx);
    const float bottom = shoe_top(dims);
    const float top = shaft_top(dims);
    const std::array<EasePoint, 4> fit{
        {{bottom, 0.018f}, {bottom + 0.07f, 0.015f}, {top - 0.05f, 0.014f}, {top, 0.014f}}};
    const int segments = ankle_segments(ctx);
    const auto radius_at = [&](float y) {
        return std::max(leg_radius(dims, y) + ease_at(fit, y), over_legwear(ctx, legwear, y, segments));
    };
    const auto leather = [&](float y) { return Sec{.y = y, .girth = circle(radius_at(y)), .paint = LEATHER}; };

    const float mouth = radius_at(top);
    const float cuff_y = top - 0.04f;
    Sections whole{
        leather(bottom),
        leather(lerp(bottom, cuff_y, 0.25f)),
        leather(lerp(bottom, cuff_y, 0.5f)),
        leather(lerp(bottom, cuff_y, 0.75f)),
        leather(cuff_y),
    };
    // Its leather runs straight from ring to ring, across the swell of the calf and the rings of what is tucked in.
    const Cut round_the_leg = [&](float y) { return circle(radius_at(y)); };
    clear_between(dims, whole, round_the_leg, 0, Pinned::None, Swelling::None);
    std::vector<float> bends;
    for (const Sections& tube : legwear) {
        for (const Sec& ring : tube) bends.push_back(ring.y);
    }
    clear_bends(dims, whole, round_the_leg, bends, 0, Pinned::None, Swelling::None);
    const Sec under_cuff = whole.back();
    const Sec fold{.y = top + 0.004f, .girth = circle(mouth + 0.013f), .paint = TRIM};
    whole.insert(whole.end(), {
                                  under_cuff,
                                  {.y = cuff_y, .girth = circle(mouth + 0.01f), .paint = TRIM},
                                  fold,
                                  {.y = fold.y, .girth = circle(mouth + 0.003f), .paint = LINING},
                                  {.y = top - 0.012f, .girth = circle(mouth - 0.002f), .paint = LINING},
                              });
    return {ctx.quality.pick(whole, every_other(whole), Sections{whole.front(), under_cuff, fold}), mouth};
}

}  // namespace

Sections shaft_sections(const Ctx& ctx) { return shaft_of(ctx).sections; }

namespace {

/// A low collar that draws in round the ankle and is bound with trim.
void collar(const Ctx& ctx, Mesh& mesh, const Side& side) {
    constexpr float BINDING_THICKNESS = 0.005f;
    const float bottom = shoe_top(ctx.dims);
    const float top = ctx.dims.ankle_y + 0.03f;
    const float binding = top - 0.012f;
    const std::array<EasePoint, 2> fit{{{bottom, 0.018f}, {top, 0.009f}}};
    const auto ring = [&](float y, const Paint& paint, float proud = 0) {
        return Sec{.y = y, .girth = circle(leg_radius(ctx.dims, y) + ease_at(fit, y) + proud), .paint = paint};
    };
    const Sections sections{
        ring(bottom, LEATHER),
        ring(lerp(bottom, top, 0.5f), LEATHER),
        ring(binding, LEATHER),
        ring(binding, TRIM, BINDING_THICKNESS),
        ring(top, TRIM, BINDING_THICKNESS),
    };
    round_ankle(ctx, mesh, side, sections, bottom, 0.06f);
}

/// A strap across the instep, buckled on the outer side.
void instep_strap(const Dims& dims, Mesh& mesh, const Side& side) {
    constexpr float INSTEP_Z = -0.064f;
    const float x = foot_x(dims, side);
    mesh.box({.origin = {x, 0.076f, INSTEP_Z}, .scale = {1.9f * dims.foot_half_width(), 0.006f, 0.02f}}, TRIM,
             side.foot);
    mesh.box({.origin = {x + side.sign * 0.012f, 0.08f, INSTEP_Z}, .scale = {0.014f, 0.004f, 0.026f}}, BRASSWORK,
             side.foot);
}

void cover_feet(Mesh& mesh) { mesh.hide_both("foot", -1, 1); }

}  // namespace

/// Round-toed and heeled, with a buckle on the cuff when near.
void boots(const Ctx& ctx, Mesh& mesh) {
    const Shaft shaft = shaft_of(ctx);
    for (const Side& side : SIDES) {
        shoe(ctx, mesh, side, {.heel = 0.012f});
        round_ankle(ctx, mesh, side, shaft.sections, shoe_top(ctx.dims) + 0.01f, 0.07f);
        if (ctx.quality.is_near()) buckle(ctx, mesh, side, shaft.mouth);
    }
    cover_feet(mesh);
}

/// Flat and pointed.
void turnshoes(const Ctx& ctx, Mesh& mesh) {
    for (const Side& side : SIDES) {
        shoe(ctx, mesh, side, {.toe = 0.18f});
        if (!ctx.quality.is_far()) collar(ctx, mesh, side);
        if (ctx.quality.is_near()) instep_strap(ctx.dims, mesh, side);
    }
    cover_feet(mesh);
}

}  // namespace ithmoor::toon::wardrobe::feet
