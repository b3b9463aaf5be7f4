#include "toon/wardrobe/sleeves.h"

#include <algorithm>

#include "base/smoothstep.h"
#include "toon/wardrobe/drape.h"
#include "toon/wardrobe/measures.h"

namespace ithmoor::toon::wardrobe::tops {
namespace {

constexpr float FLARE_LENGTH = 0.16f;

float sleeve_radius(const Dims& dims, const SleeveSpec& spec, float y, float more_ease) {
    const float towards_top = clamp01((y - spec.end) / std::max(arm_y(dims) - spec.end, 0.05f));
    const float flare = spec.flare * smoothstep((spec.end + FLARE_LENGTH - y) / FLARE_LENGTH);
    const float mid_forearm = std::max((elbow_y(dims) + spec.end) / 2, spec.end);
    const float billow = spec.billow * bump(y, mid_forearm, 0.12f);
    return arm_radius(dims, y) + more_ease + lerp(spec.ease_end, spec.ease_top, towards_top) + flare + billow;
}

/// From the cuff up to the shoulder joint.
Sections tube(const Dims& dims, const SleeveSpec& spec) {
    const auto girth = [&](float y, float more_ease = 0) { return circle(sleeve_radius(dims, spec, y, more_ease)); };
    const float cuff_top = spec.end + spec.cuff.height;
    const float sway = spec.flare > 0 ? 0.5f : 0;
    Sections sections{
        {.y = spec.end, .girth = girth(spec.end, spec.cuff.ease), .paint = TRIM, .sway = sway, .keep = true},
        {.y = cuff_top, .girth = girth(cuff_top, spec.cuff.ease), .paint = TRIM, .sway = sway, .keep = true},
        {.y = cuff_top, .girth = girth(cuff_top), .sway = sway, .keep = true},
    };

    const float elbow = elbow_y(dims);
    const int forearm_steps = elbow > cuff_top + 0.1f ? 3 : 2;
    for (int step = 1; step < forearm_steps; ++step) {
        const float y = stepped(cuff_top, elbow, step, forearm_steps);
        sections.push_back({.y = y, .girth = girth(y, step == 1 ? spec.quilt : 0)});
    }
    if (elbow > cuff_top + 0.02f) sections.push_back({.y = elbow, .girth = girth(elbow), .keep = true});

    const float shoulder = arm_y(dims);
    const float mid_arm = lerp(std::max(elbow, cuff_top), shoulder, 0.5f);
    sections.push_back({.y = mid_arm, .girth = girth(mid_arm, spec.quilt)});
    sections.push_back({.y = shoulder, .girth = girth(shoulder), .keep = true});
    return sections;
}

/// Closes a tube with a low dome.
void add_shoulder_cap(const Quality& quality, Sections& sections) {
    const Sec top = sections.back();
    const auto add = [&](float rise, float width) {
        sections.push_back({.y = top.y + rise * top.girth.rx, .girth = circle(width * top.girth.rx), .keep = true});
    };
    if (quality.is_far()) {
        add(0.4f, 0);
        return;
    }
    if (quality.is_near()) add(0.2f, 0.96f);
    add(0.45f, 0.78f);
    add(0.65f, 0.45f);
    add(0.72f, 0);
}

/// Round an arm that hangs at x = 0.
Sections sleeve(const Ctx& ctx, const SleeveSpec& spec) {
    Sections sections = tube(ctx.dims, spec);
    add_shoulder_cap(ctx.quality, sections);
    return ctx.thin(sections);
}

}  // namespace

void sleeves(const Ctx& ctx, Mesh& mesh, const SleeveSpec& spec) {
    const Dims& dims = ctx.dims;
    const Sections sections = sleeve(ctx, spec);
    for (const Side& side : SIDES) {
        mesh.lathe(centred_on(side.sign * dims.shoulder_x, sections),
                   {.segments = ctx.quality.count(9, 6, 6), .skin = joint_ramp(side.arm, side.elbow, elbow_y(dims))});
    }
    mesh.hide_both("arm", spec.end - 0.003f, dims.shoulder_y + 0.06f);
}

}  // namespace ithmoor::toon::wardrobe::tops
