#include "toon/wardrobe/sleeves.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

int sleeve_segments(const Quality& quality) { return quality.count(9, 6, 6); }

/// As many as the bare limbs are lathed with.
int limb_segments(const Quality& quality) { return quality.count(8, 5, 5); }

/// How far out a ring lathed with `segments` corners reaches, as a share of its corners, at the least of the corners of
/// a ring lathed with `inner` corners inside it; both start at the same angle, and a corner meets a flat side between.
float reach_at_corners(int segments, int inner) {
    const float side = TAU / static_cast<float>(segments);
    float least = 1;
    for (int corner = 0; corner < inner; ++corner) {
        const float angle = TAU * static_cast<float>(corner) / static_cast<float>(inner);
        const float off_middle = std::abs(std::fmod(angle, side) - side / 2);
        least = std::min(least, std::cos(side / 2) / std::cos(off_middle));
    }
    return least;
}

/// Widens the rings of a tube round an arm, which rise, just enough that the straight bands between them clear the bare
/// arm, which swells between two rings where they lie far apart and has its corners where the sleeve has flat sides.
/// The cap, above the shoulder joint, lies inside the trunk.
void clear_the_arm(const Dims& dims, const Quality& quality, Sections& sections) {
    constexpr float CLEARANCE = 0.002f;
    constexpr int SAMPLES = 8;
    const float shoulder = arm_y(dims);
    const float reach = reach_at_corners(sleeve_segments(quality), limb_segments(quality));
    std::vector<float> lifts(sections.size(), 0.0f);
    for (std::size_t upper = 1; upper < sections.size(); ++upper) {
        const Sec& low = sections[upper - 1];
        const Sec& high = sections[upper];
        if (high.y > shoulder || high.y - low.y <= 1e-4f) continue;
        float lift = 0;
        for (int sample = 0; sample <= SAMPLES; ++sample) {
            const float t = static_cast<float>(sample) / SAMPLES;
            const float y = lerp(low.y, high.y, t);
            const float band = lerp(low.girth.rx, high.girth.rx, t);
            lift = std::max(lift, arm_radius(dims, y) / reach + CLEARANCE - band);
        }
        lifts[upper - 1] = std::max(lifts[upper - 1], lift);
        lifts[upper] = std::max(lifts[upper], lift);
    }
    for (std::size_t at = 0; at < sections.size(); ++at) sections[at].girth = eased(sections[at].girth, lifts[at]);
}

/// Round an arm that hangs at x = 0.
Sections sleeve(const Ctx& ctx, const SleeveSpec& spec) {
    Sections sections = tube(ctx.dims, spec);
    add_shoulder_cap(ctx.quality, sections);
    sections = ctx.thin(sections);
    clear_the_arm(ctx.dims, ctx.quality, sections);
    return sections;
}

}  // namespace

void sleeves(const Ctx& ctx, Mesh& mesh, const SleeveSpec& spec) {
    const Dims& dims = ctx.dims;
    const Sections sections = sleeve(ctx, spec);
    for (const Side& side : SIDES) {
        mesh.lathe(centred_on(side.sign * dims.shoulder_x, sections),
                   {.segments = sleeve_segments(ctx.quality), .skin = joint_ramp(side.arm, side.elbow, elbow_y(dims))});
    }
    mesh.hide_both("arm", spec.end - 0.003f, dims.shoulder_y + 0.06f);
}

}  // namespace ithmoor::toon::wardrobe::tops
