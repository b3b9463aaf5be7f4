#include <algorithm>
#include <cmath>

#include "base/smoothstep.h"
#include "toon/geometry/primitives.h"
#include "toon/wardrobe/drape.h"
#include "toon/wardrobe/garments.h"
#include "toon/wardrobe/measures.h"

namespace ithmoor::toon::wardrobe::extras {
namespace {

constexpr float CAPE_THICKNESS = 0.008f;
constexpr Arc CLOAK_ARC = open_at_front(0.36f);
constexpr Arc MANTLE_ARC = open_at_front(0.1f);

int cloak_segments(const Ctx& ctx) { return ctx.quality.count(14, 8, 6); }
int mantle_segments(const Ctx& ctx) { return ctx.quality.count(16, 10, 6); }

/// From the centre line to the outside of a bare upper arm.
float across_arms(const Dims& dims) { return dims.shoulder_x + dims.upper_arm_r; }

/// How far a cape stays off the clothes between its rings, where its own cut would leave less.
constexpr float CAPE_CLEARANCE = 0.004f;

/// Round the neck, and round the neck of the top under it and the collar that stands there, with room for its own
/// thickness.
Sec cape_collar(const Ctx& ctx, float ease) {
    const Sec own{.y = ctx.dims.shoulder_y + 0.045f, .girth = circle(neck_base_r(ctx.dims) + ease), .paint = TRIM};
    Sec collar = ctx.round_top_neck(own, CAPE_THICKNESS + CAPE_CLEARANCE);
    const Girth standing = ctx.collar_at(collar.y, CAPE_THICKNESS + CAPE_CLEARANCE);
    // The standing collar is round the neck's axis, which lies off this ring's centre.
    collar.girth = wider(collar.girth, deepened(standing, Dims::NECK_Z - collar.cz));
    return collar;
}

struct Clasp {
    float above_shoulder = 0;
    float before_neck = 0;
    float radius = 0;
};

/// How far in front of the trunk's axis the clothes reach between two heights: the outermost top as it is cut and as
/// it is sewn, where it rises to the neck, and the collar that stands there.
float clothes_front(const Ctx& ctx, float low, float high) {
    constexpr int STEPS = 4;
    float front = 0;
    for (int step = 0; step <= STEPS; ++step) {
        const float y = stepped(low, high, step, STEPS);
        front = std::max(front, -ctx.front_z(y, ctx.surface_at(y, 0)));
        for (const Sections* worn : {&ctx.top, &ctx.collar}) {
            if (const auto reach = reach_between(ctx.dims, *worn, y)) front = std::max(front, reach->front);
        }
    }
    return front;
}

constexpr float CLASP_HALF_DEPTH = 0.01f;

/// The middle of a brass boss at the throat, in front of the clothes however far the chest stands out.
V3 clasp_centre(const Ctx& ctx, const Clasp& boss) {
    const Dims& dims = ctx.dims;
    const float y = dims.shoulder_y + boss.above_shoulder;
    const float on_clothes =
        -(clothes_front(ctx, y - boss.radius, y + boss.radius) + CAPE_CLEARANCE) - CLASP_HALF_DEPTH;
    return {0, y, std::min(-(neck_base_r(dims) + boss.before_neck), on_clothes)};
}

void clasp(const Ctx& ctx, Mesh& mesh, const Clasp& boss) {
    mesh.bead({.origin = clasp_centre(ctx, boss), .scale = {boss.radius, boss.radius, CLASP_HALF_DEPTH}}, BRASSWORK,
              Bone::Body);
}

constexpr Clasp CLOAK_CLASP{.above_shoulder = 0.012f, .before_neck = 0.04f, .radius = 0.016f};

/// The height of the bone that a cloak swings from.
float cloak_joint_y(const Dims& dims) { return dims.shoulder_y + 0.03f; }

/// How far below its joint a cloak is given over wholly to its bone.
constexpr float CLOAK_HANGS_FREE = 0.55f;

/// A cloak clears the clothes, and the arms as far down as they reach, and billows more the lower it hangs.
Sec cloak_section(const Ctx& ctx, float y, float hem) {
    constexpr float EASE = 0.045f;
    const Dims& dims = ctx.dims;
    const Girth clothes = ctx.surface_at(y, EASE);
    const float arms = smoothstep((y - (dims.shoulder_y - 0.85f)) / 0.3f) * (across_arms(dims) + EASE);
    const float fallen = cloak_joint_y(dims) - y;
    const float towards_hem = clamp01(fallen / (cloak_joint_y(dims) - hem));
    const float billow = std::pow(towards_hem, 1.2f) * (0.05f * dims.stoutness + 0.16f);
    return {.y = y,
            .girth = {std::max(clothes.rx, 0.98f * arms) + billow, clothes.rz + 0.9f * billow + 0.02f * towards_hem},
            .sway = smoothstep((fallen - 0.2f) / 0.8f)};
}

/// Lies on the shoulders and the shoulder blades, and is given over to its own bone from where it leaves them down to
/// half a metre below the shoulders. Cloth above the blades that followed the bone in part would be drawn up and out
/// from under a hood as the cloak swings back from them.
Skin cloak_skin(const Dims& dims) {
    return [&dims](V3 position, const geo::Spoke&) {
        const float fallen = cloak_joint_y(dims) - position.y;
        const float leaving = (fallen - CLOAK_LEAVES_BACK) / (CLOAK_HANGS_FREE - CLOAK_LEAVES_BACK);
        return BoneWeights::blend(Bone::Body, Bone::Cloak, smoothstep(leaving));
    };
}

/// The ease of the loosest sleeve at the shoulder, a quilted coat's, with its quilting.
constexpr float LOOSEST_SLEEVE = 0.032f;

/// A sleeve is closed over the shoulder joint by a dome this high, as a share of its radius there.
constexpr float SLEEVE_DOME = 0.72f;

/// How far out from the middle a cape of this half depth must reach, at a height, to pass over an arm in the loosest
/// of sleeves; 0 above the sleeves.
float over_sleeve(const Dims& dims, float y, float half_depth) {
    constexpr int STEPS = 12;
    const float joint = arm_y(dims);
    const float at_joint = arm_radius(dims, joint) + LOOSEST_SLEEVE;
    const float sleeve = y <= joint
                             ? arm_radius(dims, y) + LOOSEST_SLEEVE
                             : at_joint * std::sqrt(std::max(1 - square((y - joint) / (SLEEVE_DOME * at_joint)), 0.0f));
    if (sleeve <= 0) return 0;
    float least = 0;
    for (int step = 0; step <= STEPS; ++step) {
        const float angle = PI * static_cast<float>(step) / STEPS;
        const float depth_left = 1 - square(sleeve * std::sin(angle) / half_depth);
        least = std::max(least, (dims.shoulder_x + sleeve * std::cos(angle)) / std::sqrt(std::max(depth_left, 0.05f)));
    }
    return least;
}

/// A mantle's ease over the clothes, and how much deeper than that it is.
constexpr float MANTLE_EASE = 0.035f;
constexpr float MANTLE_DEPTH = 0.01f;

Sections mantle_sections(const Ctx& ctx) {
    const float shoulder = ctx.dims.shoulder_y;
    const float arms = across_arms(ctx.dims) + 0.04f;
    const auto ring = [&](float y, float least_width) {
        const Girth clothes = ctx.surface_at(y, MANTLE_EASE);
        return Sec{.y = y,
                   .girth = {std::max(clothes.rx, least_width), clothes.rz + MANTLE_DEPTH},
                   .sway = 0.6f * smoothstep((shoulder - y - 0.05f) / 0.15f)};
    };
    Sec hem = ring(shoulder - 0.17f, arms);
    hem.paint = TRIM;
    Sec over_arms = ring(shoulder - 0.07f, 0.94f * arms);
    over_arms.girth.rx *= 0.99f;
    Sections sections{hem, over_arms, ring(shoulder + 0.005f, 0.8f * arms), cape_collar(ctx, 0.032f)};
    // It goes over the sleeves as well as the body of the top, and near, its inside must.
    const Cut clothes = ctx.clothes(CAPE_CLEARANCE);
    const float inside = ctx.quality.is_near() ? CAPE_THICKNESS : 0;
    const auto covered = [&](float y) {
        const Girth body = clothes(y);
        const float sleeves = over_sleeve(ctx.dims, y, ctx.surface_at(y, MANTLE_EASE).rz + MANTLE_DEPTH);
        return sleeves > 0 ? wider(body, {sleeves + inside + CAPE_CLEARANCE, 0}) : body;
    };
    clear_between(ctx.dims, sections, covered, side_of(mantle_segments(ctx), MANTLE_ARC), Pinned::Top);
    return sections;
}

/// Lifts with an arm where it hangs over it, outside and below the shoulder joint. In front of the arm it lies on the
/// chest, where an arm turned in across the body would drag it into the clothes, and behind it on the back, where an
/// arm reaching forward would.
Skin mantle_skin(const Dims& dims) {
    return [&dims](V3 position, const geo::Spoke&) {
        const float outside = smoothstep((std::abs(position.x) - 0.8f * dims.shoulder_x) / (0.4f * dims.shoulder_x));
        const float below = smoothstep((dims.shoulder_y - position.y) / 0.08f);
        const float arm_r = dims.upper_arm_r;
        const float over_arm =
            smoothstep((position.z + 2 * arm_r) / arm_r) * smoothstep((2 * arm_r - position.z) / arm_r);
        return BoneWeights::blend(Bone::Body, (position.x < 0 ? LEFT : RIGHT).arm, outside * below * over_arm);
    };
}

}  // namespace

Sections cloak_sections(const Ctx& ctx) {
    const float hip = ctx.dims.hip_y;
    const float shoulder = ctx.dims.shoulder_y;
    const float hem = ctx.dims.ankle_y + 0.22f;
    const auto cloth = [&](float y) { return cloak_section(ctx, y, hem); };
    const Sec above_band = cloth(hem + 0.2f);
    const Sec edge = cloth(hem);
    const bool near = ctx.quality.is_near();

    Sections sections{
        {.y = hem, .girth = edge.girth, .paint = TRIM, .sway = edge.sway},
        {.y = hem + 0.04f, .girth = above_band.girth, .paint = TRIM, .sway = above_band.sway},
        above_band,
    };
    if (near) sections.push_back(cloth(hip - 0.2f));
    sections.push_back(cloth(hip + 0.1f));
    if (near) sections.push_back(cloth(shoulder - 0.25f));
    // Near, one ring lies over the arms and one on the shoulders. Further off only the one on the shoulders is kept:
    // shoulders rise steeply to the neck, and a straight band from a lower ring up to the collar would have to flare
    // far out to pass over them.
    if (near) sections.push_back(cloth(shoulder - 0.08f));
    sections.push_back(cloth(shoulder));
    sections.push_back(cape_collar(ctx, 0.034f));
    clear_between(ctx.dims, sections, ctx.clothes(CAPE_CLEARANCE), side_of(cloak_segments(ctx), CLOAK_ARC),
                  Pinned::Top);
    return sections;
}

float Boss::front_at(float y) const {
    const float up = (y - centre.y) / radius;
    if (std::abs(up) >= 1) return 0;
    return -centre.z + half_depth * std::sqrt(1 - square(up));
}

std::optional<Boss> cloak_clasp(const Ctx& ctx) {
    if (ctx.quality.is_far()) return std::nullopt;
    return Boss{.centre = clasp_centre(ctx, CLOAK_CLASP), .radius = CLOAK_CLASP.radius, .half_depth = CLASP_HALF_DEPTH};
}

/// From a clasp at the throat down to the calves, wide open in front.
void cloak(const Ctx& ctx, Mesh& mesh) {
    const LatheSpec cut{
        .segments = cloak_segments(ctx), .skin = cloak_skin(ctx.dims), .shape = body_bulge(ctx.dims), .arc = CLOAK_ARC};
    if (ctx.quality.is_far()) {
        mesh.lathe(cloak_sections(ctx), cut);
    } else {
        mesh.sheet(cloak_sections(ctx), cut, CAPE_THICKNESS);
        clasp(ctx, mesh, CLOAK_CLASP);
    }
}

/// A short cape over the shoulders, slit in front below its clasp.
void mantle(const Ctx& ctx, Mesh& mesh) {
    const LatheSpec cut{.segments = mantle_segments(ctx),
                        .skin = mantle_skin(ctx.dims),
                        .shape = body_bulge(ctx.dims),
                        .arc = MANTLE_ARC};
    if (ctx.quality.is_near()) {
        mesh.sheet(mantle_sections(ctx), cut, CAPE_THICKNESS);
    } else {
        mesh.lathe(mantle_sections(ctx), cut);
    }
    if (!ctx.quality.is_far()) {
        clasp(ctx, mesh, {.above_shoulder = 0.02f, .before_neck = 0.036f, .radius = 0.015f});
    }
}

/// How far the lowered hood stays off the clothes that it lies on.
constexpr float HOOD_EASE = 0.006f;

/// A hood thrown back: a cowl round the neck with its lining showing, and the bag swinging behind it. Both lie on the
/// clothes, however broad the shoulders and the back under them.
void hood_down(const Ctx& ctx, Mesh& mesh) {
    const Dims& dims = ctx.dims;
    const float shoulder = dims.shoulder_y;
    const float rim = shoulder + 0.066f;
    const int segments = ctx.quality.count(14, 8, 6);
    const auto over_clothes = [&](float y, float radius, float cz) {
        return wider(circle(radius), ctx.on_swollen_clothes(y, HOOD_EASE, cz));
    };
    // The lining turns down inside the cowl round the collar that stands up through it, which may meet the middles
    // of the lining's flat sides with its corners.
    const float flat_side = std::cos(side_of(segments) / 2);
    const auto round_collar = [&](Sec lining) {
        const Girth collar = ctx.collar_at(lining.y, HOOD_EASE);
        lining.girth = wider(lining.girth, {collar.rx / flat_side, collar.rz / flat_side});
        return lining;
    };
    Sections cowl{
        {.y = shoulder - 0.07f,
         .girth = over_clothes(shoulder - 0.07f, 0.55f * dims.shoulder_r + 0.05f, 0.01f),
         .cz = 0.01f,
         .paint = TRIM},
        {.y = shoulder - 0.04f,
         .girth = over_clothes(shoulder - 0.04f, 0.62f * dims.shoulder_r + 0.05f, 0.01f),
         .cz = 0.01f},
        {.y = shoulder, .girth = over_clothes(shoulder, neck_base_r(dims) + 0.07f, 0.01f), .cz = 0.01f},
        ctx.round_top_neck({.y = neckline_y(dims), .girth = circle(neck_base_r(dims) + 0.05f), .cz = 0.008f},
                           HOOD_EASE),
        {.y = rim, .girth = circle(1.12f * dims.neck_r + 0.032f), .cz = Dims::NECK_Z, .paint = TRIM},
        round_collar({.y = rim, .girth = circle(1.12f * dims.neck_r + 0.012f), .cz = Dims::NECK_Z, .paint = LINING}),
        round_collar(
            {.y = shoulder + 0.05f, .girth = circle(1.1f * dims.neck_r + 0.008f), .cz = Dims::NECK_Z, .paint = LINING}),
    };
    const Cut clothes = ctx.clothes(HOOD_EASE);
    clear_between(dims, cowl, clothes, side_of(segments), Pinned::None, Swelling::None);
    clear_bends(dims, cowl, clothes, ctx.clothes_bends(), side_of(segments), Pinned::None, Swelling::None);
    mesh.lathe(cowl, {.segments = segments, .skin = follows(Bone::Body)});

    if (!ctx.quality.is_far()) {
        // The bag lies against the back, and its tip hangs from it, a little further out.
        constexpr V3 BAG{0.075f, 0.07f, 0.05f};
        constexpr V3 TIP{0.05f, 0.06f, 0.04f};
        const float bag_y = shoulder - 0.035f;
        const float tip_y = shoulder - 0.1f;
        const float on_back = ctx.back_z(bag_y, ctx.surface_at(bag_y, HOOD_EASE)) + BAG.z;
        const float bag_z = std::max(0.085f, on_back);
        const float tip_z = std::max(bag_z + 0.01f, ctx.back_z(tip_y, ctx.surface_at(tip_y, HOOD_EASE)) + TIP.z);
        const Geo fold = geo::sphere(ctx.quality.count(8, 6, 6), ctx.quality.count(5, 6, 6));
        mesh.geo(fold, {.origin = {0, bag_y, bag_z}, .scale = BAG}, CLOTH, Bone::Body);
        mesh.geo(fold, {.origin = {0, tip_y, tip_z}, .scale = TIP}, TRIM, Bone::Body);
    }
    mesh.loosen(0.5f, [](V3 position) { return position.z > 0.05f; });
}

}  // namespace ithmoor::toon::wardrobe::extras
