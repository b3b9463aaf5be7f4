#include "toon/wardrobe/drape.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

/// How finely the band between two sections is searched for where it cuts in.
constexpr int BAND_SAMPLES = 8;

/// An end that is held still still moves the band near the other end, but only so far that the rest of the band
/// does not balloon.
constexpr float LEAST_PULL = 0.25f;

/// How far a section's ring reaches from the trunk's axis once lathed.
Swollen reach_of(const Dims& dims, const Sec& section, Swelling swelling) {
    if (swelling == Swelling::WithBody) return Swollen::of(dims, section);
    return {section.girth.rx, section.girth.rz - section.cz, section.girth.rz + section.cz};
}

/// The reach of what a cut holds, once swollen; none where it holds nothing.
std::optional<Swollen> swollen_cut(const Dims& dims, const Cut& cut, float y) {
    const Girth needed = cut(y);
    if (needed.rx <= 0 && needed.rz <= 0) return std::nullopt;
    return Swollen::of(dims, y, needed);
}

}  // namespace

Swollen Swollen::of(const Dims& dims, float y, Girth girth) {
    const Bulges bulges = Bulges::at(dims, y);
    return {girth.rx * bulges.side, girth.rz * bulges.front, girth.rz * bulges.back};
}

Swollen Swollen::of(const Dims& dims, const Sec& section) {
    const Swollen round_axis = of(dims, section.y, section.girth);
    return {round_axis.side, round_axis.front - section.cz, round_axis.back + section.cz};
}

void move_out(const Dims& dims, Sec& section, const Swollen& lift, Swelling swelling) {
    const Bulges bulges = swelling == Swelling::WithBody ? Bulges::at(dims, section.y) : Bulges{};
    section.girth.rx += lift.side / bulges.side;
    section.girth.rz += std::max(lift.front / bulges.front, lift.back / bulges.back);
}

float Swollen::reach(V3 along) const {
    const float across = along.x / side;
    const float deep = along.z / (along.z < 0 ? front : back);
    return 1 / std::max(std::hypot(across, deep), 1e-6f);
}

namespace {

/// The widening of the ends of one band between two sections, and the widest that the band must cover.
struct BandNeed {
    Swollen lift;
    Swollen widest;
};

/// How the sections of one lathe are widened to clear what they cover, as far as `ReachAt` says that reaches.
template <class ReachAt>
class Clearing {
public:
    Clearing(const Dims& dims, const Sections& sections, const ReachAt& reach, float side, Swelling swelling)
        : dims_(dims),
          reach_(reach),
          swelling_(swelling),
          // A ring has its corners at its girth and the middles of its flat sides nearer by this share, while what it
          // covers may reach out to its own corners anywhere round it.
          flat_(side > 0 ? std::cos(side / 2) : 1.0f) {
        // What must be cleared at each ring's own height, which the bands above and below it share. The ends of a
        // band are looked at only where the ring's flat sides lie inside its corners.
        if (flat_ < 1) {
            at_rings_.reserve(sections.size());
            for (const Sec& section : sections) at_rings_.push_back(wanted_at(section.y));
        }
    }

    /// How far the ends of the band from section `upper` - 1 to `upper` must move out, and what it must cover.
    [[nodiscard]] BandNeed band(const Sec& low, const Sec& high, std::size_t upper, bool held) const {
        const Swollen from = reach_of(low);
        const Swollen to = reach_of(high);
        BandNeed need;
        const int first = at_rings_.empty() ? 1 : 0;
        const int last = at_rings_.empty() ? BAND_SAMPLES - 1 : BAND_SAMPLES;
        for (int sample = first; sample <= last; ++sample) {
            if (held && sample == BAND_SAMPLES) continue;
            const float t = static_cast<float>(sample) / BAND_SAMPLES;
            const std::optional<Swollen> wanted = sample == 0              ? at_rings_[upper - 1]
                                                  : sample == BAND_SAMPLES ? at_rings_[upper]
                                                                           : wanted_at(lerp(low.y, high.y, t));
            if (!wanted) continue;
            const float pull = held ? std::max(1 - t, LEAST_PULL) : 1;
            const Swollen along = between(from, to, t);
            need.widest = wider(need.widest, *wanted);
            need.lift = wider(need.lift, {(wanted->side - along.side) / pull, (wanted->front - along.front) / pull,
                                          (wanted->back - along.back) / pull});
        }
        return need;
    }

    /// How far a section must move out as one end of a band: no further than the widest that the band must cover,
    /// nor by more than a share of itself.
    [[nodiscard]] Swollen end_lift(const BandNeed& need, const Sec& end) const {
        const Swollen at = reach_of(end);
        const auto capped = [](float wanted, float reach, float own) {
            return std::min({wanted, std::max(reach - own, 0.0f), MOST_WIDENING * own});
        };
        return {capped(need.lift.side, need.widest.side, at.side), capped(need.lift.front, need.widest.front, at.front),
                capped(need.lift.back, need.widest.back, at.back)};
    }

    void widen(Sec& section, const Swollen& lift) const { move_out(dims_, section, lift, swelling_); }

private:
    [[nodiscard]] Swollen reach_of(const Sec& section) const { return wardrobe::reach_of(dims_, section, swelling_); }

    [[nodiscard]] std::optional<Swollen> wanted_at(float y) const {
        const std::optional<Swollen> swollen = reach_(y);
        if (!swollen) return std::nullopt;
        return Swollen{swollen->side / flat_, swollen->front / flat_, swollen->back / flat_};
    }

    const Dims& dims_;
    const ReachAt& reach_;
    Swelling swelling_;
    float flat_;
    std::vector<std::optional<Swollen>> at_rings_;
};

/// How far a lathe's sections reach, swollen once for all the heights between them that are asked about.
class Reaches {
public:
    Reaches(const Dims& dims, std::span<const Sec> sections) {
        rings_.reserve(sections.size());
        for (const Sec& section : sections) rings_.push_back({section.y, Swollen::of(dims, section)});
    }

    [[nodiscard]] std::optional<Swollen> at(float y) const {
        for (std::size_t upper = 1; upper < rings_.size(); ++upper) {
            const auto& [low_y, low] = rings_[upper - 1];
            const auto& [high_y, high] = rings_[upper];
            if (y < low_y || y > high_y || high_y - low_y <= SEAM) continue;
            return between(low, high, (y - low_y) / (high_y - low_y));
        }
        return std::nullopt;
    }

private:
    std::vector<std::pair<float, Swollen>> rings_;
};

}  // namespace

Reach over_sewn(const Dims& dims, Cut shows, std::span<const Sec> beneath, float ease, float up_to) {
    return [&dims, shows = std::move(shows), sewn = Reaches(dims, beneath), ease, up_to](float y) {
        if (const std::optional<Swollen> top = y <= up_to ? sewn.at(y) : std::nullopt)
            return std::optional(eased(*top, ease));
        const Girth bare = shows(y);
        if (bare.rx <= 0 && bare.rz <= 0) return std::optional<Swollen>();
        return std::optional(Swollen::of(dims, y, bare));
    };
}

void go_round(const Dims& dims, std::span<Sec> sections, const Reach& reach) {
    for (Sec& section : sections) {
        const std::optional<Swollen> wanted = section.girth.rx > 0 ? reach(section.y) : std::nullopt;
        if (!wanted) continue;
        const Bulges bulges = Bulges::at(dims, section.y);
        section.girth.rx = std::max(section.girth.rx, wanted->side / bulges.side);
        section.girth.rz = std::max(
            {section.girth.rz, (wanted->front + section.cz) / bulges.front, (wanted->back - section.cz) / bulges.back});
    }
}

namespace {

template <class ReachAt>
void clear_with(const Dims& dims, Sections& sections, const ReachAt& reach, float side, Pinned pinned,
                Swelling swelling) {
    const Clearing<ReachAt> clearing(dims, sections, reach, side, swelling);
    std::vector<Swollen> lifts(sections.size());
    for (std::size_t upper = 1; upper < sections.size(); ++upper) {
        const Sec& low = sections[upper - 1];
        const Sec& high = sections[upper];
        const bool is_pole = low.girth.rx <= 0 || high.girth.rx <= 0;
        if (is_pole || at_seam(low, high)) continue;
        const bool held = pinned == Pinned::Top && upper + 1 == sections.size();
        const BandNeed need = clearing.band(low, high, upper, held);
        lifts[upper - 1] = wider(lifts[upper - 1], clearing.end_lift(need, low));
        if (!held) lifts[upper] = wider(lifts[upper], clearing.end_lift(need, high));
    }
    // Rings that meet at one height, as where a band of another colour begins, move out together: apart, the band
    // between them would open into a ledge.
    const auto join_seam = [&](std::size_t upper) {
        const bool held = pinned == Pinned::Top && upper + 1 == sections.size();
        if (held || !at_seam(sections[upper - 1], sections[upper])) return;
        lifts[upper - 1] = lifts[upper] = wider(lifts[upper - 1], lifts[upper]);
    };
    for (std::size_t upper = 1; upper < sections.size(); ++upper) join_seam(upper);
    for (std::size_t upper = sections.size(); upper-- > 1;) join_seam(upper);
    for (std::size_t at = 0; at < sections.size(); ++at) clearing.widen(sections[at], lifts[at]);
}

}  // namespace

void clear_between(const Dims& dims, Sections& sections, const Cut& cut, float side, Pinned pinned, Swelling swelling) {
    const auto reach = [&dims, &cut](float y) { return swollen_cut(dims, cut, y); };
    clear_with(dims, sections, reach, side, pinned, swelling);
}

void clear_between(const Dims& dims, Sections& sections, const Reach& reach, float side, Pinned pinned,
                   Swelling swelling) {
    clear_with(dims, sections, reach, side, pinned, swelling);
}

namespace {

template <class ReachAt>
void clear_bends_with(const Dims& dims, Sections& sections, const ReachAt& reach, std::span<const float> bends,
                      float side, Pinned pinned, Swelling swelling) {
    // What covers the flat sides may reach out to their corners.
    const float flat = side > 0 ? std::cos(side / 2) : 1.0f;
    for (const float y : bends) {
        const auto above = std::find_if(sections.begin(), sections.end(), [y](const Sec& at) { return at.y > y; });
        if (above == sections.begin() || above == sections.end()) continue;
        Sec& low = *(above - 1);
        Sec& high = *above;
        const std::optional<Swollen> wanted = reach(y);
        if (!wanted || low.girth.rx <= 0 || high.girth.rx <= 0 || at_seam(low, high)) continue;
        const float t = (y - low.y) / (high.y - low.y);
        const Swollen along = between(reach_of(dims, low, swelling), reach_of(dims, high, swelling), t);
        const Swollen short_by = shortfall(scaled(*wanted, 1 / flat), along);
        // No end moves out by more than a share of its own reach, whatever the body.
        const auto lift = [&](Sec& end, float by) {
            const Swollen own = reach_of(dims, end, swelling);
            const Swollen wanted_lift = scaled(short_by, by);
            move_out(dims, end,
                     {std::min(wanted_lift.side, MOST_WIDENING * own.side),
                      std::min(wanted_lift.front, MOST_WIDENING * own.front),
                      std::min(wanted_lift.back, MOST_WIDENING * own.back)},
                     swelling);
        };
        if (pinned == Pinned::Top && above + 1 == sections.end()) {
            lift(low, 1 / std::max(1 - t, LEAST_PULL));
            continue;
        }
        const float share = 1 / (square(1 - t) + square(t));
        lift(low, (1 - t) * share);
        lift(high, t * share);
    }
}

}  // namespace

void clear_bends(const Dims& dims, Sections& sections, const Reach& reach, std::span<const float> bends, float side,
                 Pinned pinned, Swelling swelling) {
    clear_bends_with(dims, sections, reach, bends, side, pinned, swelling);
}

void clear_bends(const Dims& dims, Sections& sections, const Cut& cut, std::span<const float> bends, float side,
                 Pinned pinned, Swelling swelling) {
    const auto reach = [&dims, &cut](float y) { return swollen_cut(dims, cut, y); };
    clear_bends_with(dims, sections, reach, bends, side, pinned, swelling);
}

namespace {

/// How far the band between two sections reaches `t` of the way up, once the bulges have swollen both round the
/// trunk's axis.
Swollen swollen_between(const Dims& dims, const Sec& below, const Sec& above, float t) {
    return between(Swollen::of(dims, below.y, below.girth), Swollen::of(dims, above.y, above.girth), t);
}

}  // namespace

std::optional<Girth> girth_between(const Dims& dims, std::span<const Sec> sections, float y) {
    for (std::size_t upper = 1; upper < sections.size(); ++upper) {
        const Sec& low = sections[upper - 1];
        const Sec& high = sections[upper];
        if (y < low.y || y > high.y || at_seam(low, high)) continue;
        const Swollen on_band = swollen_between(dims, low, high, (y - low.y) / (high.y - low.y));
        const Bulges bulges = Bulges::at(dims, y);
        return Girth{on_band.side / bulges.side, std::max(on_band.front / bulges.front, on_band.back / bulges.back)};
    }
    return std::nullopt;
}

Girth laid_over(const Dims& dims, std::span<const Sec> sewn, float y, Girth girth, float ease) {
    const std::optional<Girth> under = girth_between(dims, sewn, y);
    return under ? wider(girth, eased(*under, ease)) : girth;
}

std::optional<Swollen> reach_between(const Dims& dims, std::span<const Sec> sections, float y) {
    return Reaches(dims, sections).at(y);
}

namespace {

/// The girth that, swollen at its height, lies on the band between two sections `t` of the way up, or inside it where
/// one depth cannot reach both its front and its back: the body swells these unlike at different heights.
Girth nearest_in(const Dims& dims, const Sec& below, const Sec& above, float t) {
    const Swollen on_band = swollen_between(dims, below, above, t);
    const Bulges bulges = Bulges::at(dims, lerp(below.y, above.y, t));
    return {on_band.side / bulges.side, std::min(on_band.front / bulges.front, on_band.back / bulges.back)};
}

}  // namespace

void ring_on_band(const Dims& dims, Sections& sections, float y) {
    if (sections.size() < 2 || y <= sections.front().y + SEAM || y >= sections.back().y - SEAM) return;
    const auto above = std::find_if(sections.begin(), sections.end(), [y](const Sec& at) { return at.y >= y; });
    const Sec& below = *(above - 1);
    const bool taken = above->y - y <= SEAM || y - below.y <= SEAM;
    if (taken || below.girth.rx <= 0 || above->girth.rx <= 0) return;
    const float t = (y - below.y) / (above->y - below.y);
    const Sec on_band{.y = y,
                      .girth = nearest_in(dims, below, *above, t),
                      .cx = lerp(below.cx, above->cx, t),
                      .cz = lerp(below.cz, above->cz, t),
                      .paint = above->paint,
                      .sway = lerp(below.sway, above->sway, t)};
    sections.insert(above, on_band);
}

void follow(const Dims& dims, Sections& sections, std::span<const Sec> beneath, float up_to) {
    for (const Sec& under : beneath) {
        if (under.y <= up_to) ring_on_band(dims, sections, under.y);
    }
}

Skin follows(Bone bone) {
    return [bone](V3, const geo::Spoke&) { return BoneWeights::rigid(bone); };
}

Skin joint_ramp(Bone upper, Bone lower, float joint_y) {
    return [=](V3 position, const geo::Spoke&) {
        return BoneWeights::blend(upper, lower, smoothstep((joint_y + 0.05f - position.y) / 0.1f));
    };
}

namespace {

/// Cloth that is `front` of the way down its handover to the front flap and `back` to the back flap, which share the
/// sides.
BoneWeights hung_from_flaps(float front, float back, const geo::Spoke& spoke) {
    if (front <= 0 && back <= 0) return BoneWeights::rigid(Bone::Body);
    const float in_front = smoothstep(-0.3f, 0.3f, spoke.cos);
    const float on_front = front * in_front;
    const float on_back = back * (1 - in_front);
    return {{Bone::Body, Bone::FlapFront, Bone::FlapBack}, {1 - on_front - on_back, on_front, on_back}};
}

/// Handed from the body to the flaps over `span` down from `held`.
Skin hanging_from_flaps(float held, float span) {
    return [held, span](V3 position, const geo::Spoke& spoke) {
        const float hanging = smoothstep((held - position.y) / span);
        return hung_from_flaps(hanging, hanging, spoke);
    };
}

/// How much lower a layer is handed over to the front flap for each metre that it lies under the outermost top, or
/// higher for each metre that it lies on it. Where the front flap has swung far, as under a seated body, the cloth that
/// it takes over bends back up from the body onto the lap, more steeply than it leaves the body, and a layer handed
/// over no higher than the one under it would come through that one there.
constexpr float HANDOVER_SHIFT = 3.0f;
/// Layers that lie closer than this fold as one: shifted apart, the one would stand through the other where both end.
constexpr float LYING_ON = 0.006f;
/// What lies on the top is handed over no higher than the front flap's fold, above which the flap swings cloth in
/// rather than out; and no layer is held to the body so low that the thighs would come through it in a stride.
constexpr float MOST_RAISED = 0.02f;
constexpr float MOST_LOWERED = 0.06f;

/// How much higher than the outermost top cloth `beyond` it is handed over to the front flap; lower where negative.
float handover_raised(float beyond) {
    const float apart = beyond > 0 ? std::max(beyond - LYING_ON, 0.0f) : std::min(beyond + LYING_ON, 0.0f);
    return std::clamp(HANDOVER_SHIFT * apart, -MOST_LOWERED, MOST_RAISED);
}

}  // namespace

Skin skirt_skin(const Dims& dims, Reach outermost) {
    const float held = held_above(dims);
    // The vertices of a ring lie at one height, so the top's reach there is found once for each ring.
    return [held, outermost = std::move(outermost), reach_y = std::optional<float>(), top = std::optional<Swollen>()](
               V3 position, const geo::Spoke& spoke) mutable {
        // The back flap swings about the hips, so the cloth above them moves in as it swings back and that below them
        // out: there no one order of handing over keeps the layers apart, and all share one.
        float raised = 0;
        const float out = std::hypot(position.x, position.z);
        const bool near_handover = position.y < held + MOST_RAISED && position.y > held - HANDED_OVER - MOST_LOWERED;
        if (near_handover && out > 0) {
            if (reach_y != position.y) {
                reach_y = position.y;
                top = outermost(position.y);
            }
            if (top) raised = handover_raised(out - top->reach({position.x / out, 0, position.z / out}));
        }
        return hung_from_flaps(smoothstep((held + raised - position.y) / HANDED_OVER),
                               smoothstep((held - position.y) / HANDED_OVER), spoke);
    };
}

Skin skirt_skin(const Dims& dims, float held) { return hanging_from_flaps(held, held - hangs_free_below(dims)); }

float skirt_sway(const Dims& dims, float y, float hem) {
    const float held_at = dims.hip_y + 0.02f;
    return smoothstep((held_at - y) / std::max(held_at - hem, 0.1f));
}

void cover_torso(const Dims& dims, Mesh& mesh, float up_to) { mesh.hide("torso", dims.hip_y - 0.12f, up_to); }

}  // namespace ithmoor::toon::wardrobe
