#include "toon/wardrobe/drape.h"

#include <algorithm>
#include <cmath>

#include "base/smoothstep.h"
#include "toon/body/torso.h"

namespace ithmoor::toon::wardrobe {

float ease_at(std::span<const EasePoint> points, float y) {
    if (y <= points.front().y) return points.front().ease;
    for (std::size_t at = 1; at < points.size(); ++at) {
        const EasePoint& below = points[at - 1];
        const EasePoint& above = points[at];
        if (y <= above.y) {
            return lerp(below.ease, above.ease, smoothstep((y - below.y) / std::max(above.y - below.y, 1e-6f)));
        }
    }
    return points.back().ease;
}

Shape body_bulge(const Dims& dims) {
    return [&dims](V3 position, std::size_t, const geo::Spoke&) { return bulged(dims, position); };
}

namespace {

/// The most that a section is widened by, as a share of its own swollen girth. Only hostile sliders, which swell a
/// body far beyond any that players choose, come near it.
constexpr float MOST_WIDENING = 0.25f;

/// Two sections closer in height than this meet at an edge, such as a hem's fold, and have no band between them.
constexpr float LEAST_BAND = 1e-4f;

/// How finely the band between two sections is searched for where it cuts in.
constexpr int BAND_SAMPLES = 8;

/// An end that is held still still moves the band near the other end, but only so far that the rest of the band
/// does not balloon.
constexpr float LEAST_PULL = 0.25f;

}  // namespace

Swollen Swollen::of(const Dims& dims, float y, Girth girth) {
    const Bulges bulges = Bulges::at(dims, y);
    return {girth.rx * bulges.side, girth.rz * bulges.front, girth.rz * bulges.back};
}

float Swollen::reach(V3 along) const {
    const float across = along.x / side;
    const float deep = along.z / (along.z < 0 ? front : back);
    return 1 / std::max(std::hypot(across, deep), 1e-6f);
}

void clear_between(const Dims& dims, Sections& sections, const Cut& cut, float side, Pinned pinned) {
    // A ring has its corners at its girth and the middles of its flat sides nearer by this share, while what it covers
    // may reach out to its own corners anywhere round it.
    const float flat = side > 0 ? std::cos(side / 2) : 1.0f;
    const auto wanted_at = [&](float y) -> std::optional<Swollen> {
        const Girth needed = cut(y);
        if (needed.rx <= 0 && needed.rz <= 0) return std::nullopt;
        const Swollen swollen = Swollen::of(dims, y, needed);
        return Swollen{swollen.side / flat, swollen.front / flat, swollen.back / flat};
    };
    // What must be cleared at each ring's own height, which the bands above and below it share.
    std::vector<std::optional<Swollen>> at_rings;
    if (flat < 1) {
        at_rings.reserve(sections.size());
        for (const Sec& section : sections) at_rings.push_back(wanted_at(section.y));
    }
    // How far each section's swollen ring must move out: sideways, in front and behind.
    std::vector<Swollen> lifts(sections.size());
    for (std::size_t upper = 1; upper < sections.size(); ++upper) {
        const Sec& low = sections[upper - 1];
        const Sec& high = sections[upper];
        const bool is_pole = low.girth.rx <= 0 || high.girth.rx <= 0;
        if (is_pole || high.y - low.y <= LEAST_BAND) continue;
        const bool held = pinned == Pinned::Top && upper + 1 == sections.size();
        const Swollen from = Swollen::of(dims, low.y, low.girth);
        const Swollen to = Swollen::of(dims, high.y, high.girth);
        Swollen lift;
        Swollen widest;
        // The ends are looked at too where the ring's flat sides lie inside its corners.
        const int first = at_rings.empty() ? 1 : 0;
        const int last = at_rings.empty() ? BAND_SAMPLES - 1 : BAND_SAMPLES;
        for (int sample = first; sample <= last; ++sample) {
            if (held && sample == BAND_SAMPLES) continue;
            const float t = static_cast<float>(sample) / BAND_SAMPLES;
            const std::optional<Swollen> wanted = sample == 0              ? at_rings[upper - 1]
                                                  : sample == BAND_SAMPLES ? at_rings[upper]
                                                                           : wanted_at(lerp(low.y, high.y, t));
            if (!wanted) continue;
            const float pull = held ? std::max(1 - t, LEAST_PULL) : 1;
            widest = {std::max(widest.side, wanted->side), std::max(widest.front, wanted->front),
                      std::max(widest.back, wanted->back)};
            lift.side = std::max(lift.side, (wanted->side - lerp(from.side, to.side, t)) / pull);
            lift.front = std::max(lift.front, (wanted->front - lerp(from.front, to.front, t)) / pull);
            lift.back = std::max(lift.back, (wanted->back - lerp(from.back, to.back, t)) / pull);
        }
        // No end is moved out beyond the widest that the band must cover, nor by more than a share of itself.
        for (const std::size_t end : {upper - 1, upper}) {
            if (held && end == upper) continue;
            const Swollen& at = end == upper ? to : from;
            const auto capped = [](float wanted, float reach, float own) {
                return std::min({wanted, std::max(reach - own, 0.0f), MOST_WIDENING * own});
            };
            lifts[end] = {std::max(lifts[end].side, capped(lift.side, widest.side, at.side)),
                          std::max(lifts[end].front, capped(lift.front, widest.front, at.front)),
                          std::max(lifts[end].back, capped(lift.back, widest.back, at.back))};
        }
    }
    // A girth swells by the bulges at its own height, so each is widened by what moves its swollen ring so far.
    for (std::size_t at = 0; at < sections.size(); ++at) {
        const Bulges bulges = Bulges::at(dims, sections[at].y);
        sections[at].girth.rx += lifts[at].side / bulges.side;
        sections[at].girth.rz += std::max(lifts[at].front / bulges.front, lifts[at].back / bulges.back);
    }
}

std::optional<Girth> girth_between(const Dims& dims, std::span<const Sec> sections, float y) {
    for (std::size_t upper = 1; upper < sections.size(); ++upper) {
        const Sec& low = sections[upper - 1];
        const Sec& high = sections[upper];
        if (y < low.y || y > high.y || high.y - low.y <= LEAST_BAND) continue;
        const float t = (y - low.y) / (high.y - low.y);
        const Swollen from = Swollen::of(dims, low.y, low.girth);
        const Swollen to = Swollen::of(dims, high.y, high.girth);
        const Bulges bulges = Bulges::at(dims, y);
        return Girth{lerp(from.side, to.side, t) / bulges.side,
                     std::max(lerp(from.front, to.front, t) / bulges.front, lerp(from.back, to.back, t) / bulges.back)};
    }
    return std::nullopt;
}

Skin follows(Bone bone) {
    return [bone](V3, const geo::Spoke&) { return BoneWeights::rigid(bone); };
}

Skin joint_ramp(Bone upper, Bone lower, float joint_y) {
    return [=](V3 position, const geo::Spoke&) {
        return BoneWeights::blend(upper, lower, smoothstep((joint_y + 0.05f - position.y) / 0.1f));
    };
}

Skin skirt_skin(const Dims& dims) {
    return [&dims](V3 position, const geo::Spoke& spoke) -> BoneWeights {
        const float hanging = smoothstep((dims.hip_y + 0.04f - position.y) / 0.12f);
        if (hanging <= 0) return BoneWeights::rigid(Bone::Body);
        const float in_front = smoothstep(-0.3f, 0.3f, spoke.cos);
        return {{Bone::Body, Bone::FlapFront, Bone::FlapBack},
                {1 - hanging, hanging * in_front, hanging * (1 - in_front)}};
    };
}

float skirt_sway(const Dims& dims, float y, float hem) {
    const float held_at = dims.hip_y + 0.02f;
    return smoothstep((held_at - y) / std::max(held_at - hem, 0.1f));
}

void cover_torso(const Dims& dims, Mesh& mesh, float up_to) { mesh.hide("torso", dims.hip_y - 0.12f, up_to); }

}  // namespace ithmoor::toon::wardrobe
