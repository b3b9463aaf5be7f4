#include "toon/wardrobe/trunk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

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

/// How far above the height where a top worn over a shirt dives into it that it still clears the shirt, so that it
/// lies outside the shirt all the way up to there.
constexpr float STAYS_OVER_BEYOND = 0.01f;

V3 quilted(V3 position, float height) {
    const float ridge = height * (0.5f + 0.5f * std::sin(QUILT_FREQUENCY * position.y));
    return position + normalised({position.x, 0, position.z}) * ridge;
}

/// Where the neckline dips in front it would sink into the chest, so there it goes no nearer the body than `ease`.
V3 on_the_chest(const Ctx& ctx, V3 dipped, float ease) {
    const Girth chest = ctx.trunk(dipped.y, ease);
    const float reach = std::hypot(dipped.x / std::max(chest.rx, 1e-6f), dipped.z / std::max(chest.rz, 1e-6f));
    if (reach >= 1 || reach <= 0) return dipped;
    return {dipped.x / reach, dipped.y, dipped.z / reach};
}

/// Nor does it sink into the bare torso as it is drawn, with its bulges and its corners, which reaches as far as
/// `body`.
V3 clear_of_the_body(const Reach& body, V3 dipped) {
    const std::optional<Swollen> torso = body(dipped.y);
    const V3 level{dipped.x, 0, dipped.z};
    const float out = length(level);
    if (!torso || out <= 0) return dipped;
    const float needed = torso->reach(level / out);
    if (out >= needed) return dipped;
    return {dipped.x * needed / out, dipped.y, dipped.z * needed / out};
}

Shape trunk_shape(const Ctx& ctx, const TrunkSpec& spec, std::size_t top_section, float neckline_ease,
                  const Reach& body) {
    return [&ctx, &spec, top_section, neckline_ease, &body](V3 plain, std::size_t section, const geo::Spoke& spoke) {
        const bool dips = section == top_section && spec.drop > 0;
        if (dips) {
            plain.y -= spec.drop * smoothstep((spoke.cos - 0.1f) / 0.75f);
            plain = on_the_chest(ctx, plain, neckline_ease);
        }
        V3 position = bulged(ctx.dims, plain);
        if (dips) position = clear_of_the_body(body, position);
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

/// A level direction from the axis of a lathed ring, by its shares across and in depth, both taken as positive: a
/// ring is lathed alike on its left and its right, and is taken to be so in front and behind.
struct Bearing {
    float across = 0;
    float deep = 0;
};

/// The bearings of the spokes of a ring of so many segments, turned on by this share of a segment, each once.
std::vector<Bearing> bearings_of(int segments, float turned_by) {
    std::vector<Bearing> bearings;
    for (int step = 0; step < segments; ++step) {
        const float azimuth = TAU * (static_cast<float>(step) + turned_by) / static_cast<float>(segments);
        const Bearing bearing{std::abs(std::sin(azimuth)), std::abs(std::cos(azimuth))};
        const bool known = std::any_of(bearings.begin(), bearings.end(), [&](const Bearing& other) {
            return std::abs(other.across - bearing.across) < 1e-6f && std::abs(other.deep - bearing.deep) < 1e-6f;
        });
        if (!known) bearings.push_back(bearing);
    }
    return bearings;
}

/// Where a ring's corners lie.
std::vector<Bearing> corners_of(int segments) { return bearings_of(segments, 0); }

/// Where the middles of its flat sides lie.
std::vector<Bearing> side_middles_of(int segments) { return bearings_of(segments, 0.5f); }

/// What is held round a hip joint: a tube lathed with the legs' number of corners, or one taken to be round.
enum class LegShape : bool { Lathed, Round };

/// A ring lathed round both legs with so many flat sides.
class RoundTheLegs {
public:
    RoundTheLegs(int segments, int leg_segments)
        : sides_(side_middles_of(segments)),
          corners_(corners_of(leg_segments)),
          inset_(std::cos(PI / static_cast<float>(segments))) {}

    /// The girth nearest to `cut`, moving out only, whose ring holds legs of this radius at a hip joint's distance
    /// from the middle.
    [[nodiscard]] Girth holding(Girth cut, float hip_x, float radius, LegShape shape) const {
        const Legs legs{hip_x, radius, shape};
        if (least_depth(cut.rx, legs).value_or(INFINITY) <= cut.rz) return cut;
        const float from = std::max(cut.rx, narrowest(legs));
        // Only legs far wider than any body has are held by none of the girths tried: then the widest of them.
        Girth best{from * (1 + WIDER_BY.back()), cut.rz};
        float least_move = INFINITY;
        const auto consider = [&](float rx) {
            const std::optional<float> rz = least_depth(rx, legs);
            if (!rz) return;
            const float move = square(rx - cut.rx) + square(std::max(*rz - cut.rz, 0.0f));
            if (move < least_move) {
                least_move = move;
                best = {rx, std::max(*rz, cut.rz)};
            }
        };
        for (const float wider_by : WIDER_BY) consider(from * (1 + wider_by));
        // As deep as it is cut, the ring need only be as much wider as holds the legs at that depth.
        float too_narrow = from;
        float wide_enough = from * (1 + WIDER_BY.back());
        if (least_depth(wide_enough, legs).value_or(INFINITY) <= cut.rz) {
            for (int halving = 0; halving < HALVINGS; ++halving) {
                const float rx = (too_narrow + wide_enough) / 2;
                (least_depth(rx, legs).value_or(INFINITY) <= cut.rz ? wide_enough : too_narrow) = rx;
            }
            consider(wide_enough);
        }
        return best;
    }

private:
    struct Legs {
        float hip_x = 0;
        float radius = 0;
        LegShape shape = LegShape::Lathed;
    };

    /// How much wider than the narrowest the girths tried are.
    static constexpr std::array WIDER_BY{0.0f, 0.005f, 0.02f, 0.04f, 0.07f, 0.1f, 0.15f, 0.22f, 0.3f, 0.45f};
    /// How finely the least width is sought, each step halving what is left: to a few hundredths of a millimetre.
    static constexpr int HALVINGS = 14;

    /// No narrower ring holds the legs however deep it is.
    [[nodiscard]] float narrowest(const Legs& legs) const {
        float widest_corner = legs.shape == LegShape::Round ? 1.0f : 0.0f;
        for (const Bearing& corner : corners_) widest_corner = std::max(widest_corner, corner.across);
        float rx = 0;
        for (const Bearing& side : sides_) {
            rx = std::max(rx, side.across * (legs.hip_x + legs.radius * widest_corner) / inset_);
        }
        return rx;
    }

    /// The least depth of a ring so wide that holds the legs; none if it is too narrow to hold them at any depth. Each
    /// flat side lies `inset_` of the way out to its corners, and the legs may reach no further along it.
    [[nodiscard]] std::optional<float> least_depth(float rx, const Legs& legs) const {
        float rz = 0;
        for (const Bearing& side : sides_) {
            const float across = side.across / rx;
            if (legs.shape == LegShape::Round) {
                const float room = (inset_ - across * legs.hip_x) / legs.radius;
                const float deep_room = square(room) - square(across);
                if (room <= 0 || deep_room <= 0) return std::nullopt;
                rz = std::max(rz, side.deep / std::sqrt(deep_room));
                continue;
            }
            for (const Bearing& corner : corners_) {
                const float room = inset_ - across * (legs.hip_x + legs.radius * corner.across);
                const float deep = side.deep * legs.radius * corner.deep;
                if (room <= 0) {
                    if (room < 0 || deep > 0) return std::nullopt;
                    continue;
                }
                rz = std::max(rz, deep / room);
            }
        }
        return rz;
    }

    std::vector<Bearing> sides_;
    std::vector<Bearing> corners_;
    float inset_;
};

/// The lowest height at which the bare torso still shows under a top that hides it up to `hidden_to`: the body drops
/// only the bands of its skin that lie wholly within what is hidden, so the band that reaches above shows whole.
float skin_shows_from(const Dims& dims, float hidden_to) {
    float from = hidden_to;
    for (const ProfilePoint& point : Torso::control_points(dims)) {
        if (point.y <= hidden_to) from = point.y;
    }
    return from;
}

/// The bare torso where it shows under a top, with room to spare, as the body lathes it at the context's level: its
/// rings swell with the bulges at their own heights and its bands run flat between them, so that where the bulges
/// fade, as above the belly, a coarse band stands out beyond what the bulges swell at the heights along it.
class BareTorso {
public:
    /// Under a top that hides it up to `hidden_to` and is lathed with so many corners, 0 for the body's own number.
    BareTorso(const Ctx& ctx, float hidden_to, int segments)
        : ctx_(&ctx),
          from_(skin_shows_from(ctx.dims, hidden_to)),
          // Above here the top's ring round the neck takes over.
          to_(neckline_y(ctx.dims) - 0.01f),
          // Where the body and the top are lathed with other numbers of corners, those of the body may meet the top's
          // flat sides.
          flat_(segments == 0 || segments == Torso::segments(ctx.quality)
                    ? 1.0f
                    : std::cos(PI / static_cast<float>(segments))) {
        for (const ProfilePoint& point : Torso::lathed(ctx.dims, ctx.quality).profile) {
            rings_.push_back({point.y, Swollen::of(ctx.dims, point.y, {point.radius, ctx.dims.depth * point.radius})});
            if (shows_at(point.y)) bends_.push_back(point.y);
        }
    }

    /// How far it reaches out at a height; nothing where it is hidden.
    [[nodiscard]] std::optional<Swollen> reach(float y) const {
        if (!shows_at(y)) return std::nullopt;
        // It reaches no less far than the torso's smooth outline, by which all else is cut.
        Swollen reach = Swollen::of(ctx_->dims, y, ctx_->trunk(y, CLEARANCE));
        for (std::size_t upper = 1; upper < rings_.size(); ++upper) {
            const auto& [low_y, low] = rings_[upper - 1];
            const auto& [high_y, high] = rings_[upper];
            if (y < low_y || y > high_y || high_y <= low_y) continue;
            reach = wider(reach, eased(between(low, high, (y - low_y) / (high_y - low_y)), CLEARANCE));
            break;
        }
        return scaled(reach, 1 / flat_);
    }

    /// The girth that, once swollen, holds it at a height; none where it is hidden.
    [[nodiscard]] Girth held(float y) const {
        const std::optional<Swollen> swollen = reach(y);
        if (!swollen) return POLE;
        const Bulges bulges = Bulges::at(ctx_->dims, y);
        return {swollen->side / bulges.side, std::max(swollen->front / bulges.front, swollen->back / bulges.back)};
    }

    /// The heights of its rings where it shows, at which it bends: a band laid over it comes nearest it at one of
    /// these or at one of its own rings.
    [[nodiscard]] std::span<const float> bends() const { return bends_; }

private:
    [[nodiscard]] bool shows_at(float y) const { return y >= from_ && y < to_; }

    const Ctx* ctx_;
    float from_;
    float to_;
    float flat_;
    std::vector<std::pair<float, Swollen>> rings_;
    std::vector<float> bends_;
};

/// What is worn on the legs as it is sewn, as it must be held by a top lathed round it: the seat, which the body's
/// bulges swell as they swell the top, and the legs with any boots' shafts, which nothing swells, held by the top's
/// flat sides.
class LegwearUnder {
public:
    /// For a top whose hem lies at `hem`: the boots' shafts end below the knees.
    LegwearUnder(const Ctx& ctx, int segments, float hem)
        : dims_(ctx.dims),
          seat_(legs::seat_sections(ctx, legs::seat_ease(ctx.legwear))),
          leg_(legs::tube_sections(ctx, ctx.legwear)),
          shaft_(ctx.boots && hem < knee_y(ctx.dims) ? feet::shaft_sections(ctx) : Sections{}),
          round_them_(segments, legs::leg_segments(ctx)) {
        for (const std::span<const Sec> part :
             {std::span<const Sec>(seat_), std::span<const Sec>(leg_), std::span<const Sec>(shaft_)}) {
            for (const Sec& section : part) bends_.push_back(section.y);
        }
    }

    /// Nothing of it reaches above here.
    [[nodiscard]] float top() const { return std::max(seat_.back().y, leg_.back().y); }

    /// The heights of its rings, at which its surface bends: a band laid over it comes nearest it at one of these or at
    /// one of its own rings.
    [[nodiscard]] std::span<const float> bends() const { return bends_; }

    /// How far a ring of a top at a height, reaching so far once swollen, falls short of clearing it, with room to
    /// spare. A ring that does not hold the legs moves out as little as it takes to hold them.
    [[nodiscard]] Swollen shortfall_of(float y, const Swollen& reach) const {
        Swollen short_by;
        if (const auto seated = girth_between(dims_, seat_, y)) {
            short_by = shortfall(Swollen::of(dims_, y, eased(*seated, CLEARANCE)), reach);
        }
        // A boot's shaft has its own number of corners, and is taken to be round.
        const float leg = legs::radius_between(leg_, y);
        const float shaft = legs::radius_between(shaft_, y);
        const float radius = std::max(leg, shaft);
        if (radius > 0 && reach.side > 0) {
            const Girth held =
                round_them_.holding({reach.side, std::min(reach.front, reach.back)}, dims_.hip_x, radius + CLEARANCE,
                                    shaft > leg ? LegShape::Round : LegShape::Lathed);
            short_by = wider(short_by, shortfall({held.rx, held.rz, held.rz}, reach));
        }
        return short_by;
    }

private:
    const Dims& dims_;
    Sections seat_;
    Sections leg_;
    Sections shaft_;
    RoundTheLegs round_them_;
    std::vector<float> bends_;
};

/// The most that the bow of a band is taken to be, as a share of its half width: more than any body that players choose
/// twists a band, and a bound on what hostile sliders make of it.
constexpr float MOST_BOW = 0.15f;

/// How far out of and into the middle of a band the diagonals of its quads reach, four times over: the lathe splits the
/// quad from corner `a` to `b` from `a` below to `b` above, and where the ring changes its shape along the band, the
/// diagonal leaves the straight lines from ring to ring.
struct Bow {
    float out = 0;
    float in = 0;
};

Bow bow_of(const Dims& dims, const Sec& low, const Sec& high, int segments) {
    const auto corner = [&dims](const Sec& ring, float angle) {
        return bulged(dims,
                      {ring.cx + ring.girth.rx * std::sin(angle), ring.y, ring.cz - ring.girth.rz * std::cos(angle)});
    };
    Bow bow;
    for (int step = 0; step < segments; ++step) {
        const float a = TAU * static_cast<float>(step) / static_cast<float>(segments);
        const float b = TAU * static_cast<float>(step + 1) / static_cast<float>(segments);
        const V3 low_a = corner(low, a);
        const V3 low_b = corner(low, b);
        const V3 high_a = corner(high, a);
        const V3 high_b = corner(high, b);
        const V3 twist = low_a - low_b - high_a + high_b;
        const V3 middle = low_a + low_b + high_a + high_b;
        const float outwards = dot(twist, normalised({middle.x, 0, middle.z}));
        bow.out = std::max(bow.out, outwards);
        bow.in = std::max(bow.in, -outwards);
    }
    return bow;
}

/// A band is looked at every so often up its height, and at least at so many heights between its rings.
constexpr float LEGWEAR_SAMPLE_SPACING = 0.02f;
constexpr int LEAST_LEGWEAR_SAMPLES = 4;

/// The most that a ring moves out anywhere round it to clear the legwear, as a share of its girth before the body's
/// bulges swell it: more than the stoutest bodies that players choose ask of a skirt at the hips, and a bound on what
/// hostile sliders make of it.
constexpr float MOST_LEGWEAR_WIDENING = 0.6f;

/// A ring widened no further than that from its cut. It is as deep in front as behind, so what it gains in depth for
/// the seat the belly swells too.
Girth within_reason(const Dims& dims, const Sec& cut, Girth widened) {
    const Bulges bulges = Bulges::at(dims, cut.y);
    const float deepest = std::max(bulges.front, bulges.back);
    return {std::min(widened.rx, (1 + MOST_LEGWEAR_WIDENING / bulges.side) * cut.girth.rx),
            std::min(widened.rz, (1 + MOST_LEGWEAR_WIDENING / deepest) * cut.girth.rz)};
}

/// Widens the rings of a top, which rise, so that they and the flat bands between them pass outside what is worn on
/// the legs. It goes band by band as `clear_between` does, but where a band cuts in, its two rings share the widening
/// as the least movement of both that clears it, rather than each moving out by all of it: the ring nearer to where it
/// cuts in moves the more, so that a skirt flares out over the hips from its ring nearest them and its hem stays nearly
/// as it is cut. Rings that meet at a seam move out together.
void clear_the_legwear(const Dims& dims, Sections& sections, const LegwearUnder& legwear, int segments) {
    const Sections cut(sections);
    for (Sec& section : sections) {
        if (section.girth.rx <= 0 || section.y > legwear.top()) continue;
        move_out(dims, section, legwear.shortfall_of(section.y, Swollen::of(dims, section)));
    }
    for (std::size_t upper = 1; upper < sections.size(); ++upper) {
        Sec& low = sections[upper - 1];
        Sec& high = sections[upper];
        if (low.girth.rx <= 0 || high.girth.rx <= 0 || at_seam(low, high) || low.y >= legwear.top()) continue;
        const Swollen from = Swollen::of(dims, low);
        const Swollen to = Swollen::of(dims, high);
        // Where the band's diagonals bow into it, its triangles come that much nearer the legwear. The bow is taken to
        // be no more than a share of the band, and nothing where hostile sliders leave it no finite width.
        const float most = MOST_BOW * std::min(from.side, to.side);
        const float inward = bow_of(dims, low, high, segments).in;
        const float bow = inward < most ? inward : (std::isfinite(most) ? most : 0.0f);
        const int samples =
            std::max(LEAST_LEGWEAR_SAMPLES, static_cast<int>(std::ceil((high.y - low.y) / LEGWEAR_SAMPLE_SPACING)));
        Swollen low_lift;
        Swollen high_lift;
        const auto clear_at = [&](float t) {
            const Swollen drawn = eased(between(from, to, t), -bow * t * (1 - t));
            const Swollen short_by = legwear.shortfall_of(lerp(low.y, high.y, t), drawn);
            // The least lifts of the two ends, in the sense of least squares, that close the gap here.
            const float share = 1 / (square(1 - t) + square(t));
            low_lift = wider(low_lift, scaled(short_by, (1 - t) * share));
            high_lift = wider(high_lift, scaled(short_by, t * share));
        };
        for (int sample = 1; sample < samples; ++sample) clear_at(fraction(sample, samples));
        // Between the heights looked at, the legwear may stand out furthest at a ring of its own, as where a leg's tube
        // ends or is domed over inside the seat.
        for (const float bend : legwear.bends()) {
            if (bend > low.y && bend < high.y) clear_at((bend - low.y) / (high.y - low.y));
        }
        move_out(dims, low, low_lift);
        move_out(dims, high, high_lift);
    }
    for (std::size_t at = 0; at < sections.size(); ++at) {
        sections[at].girth = within_reason(dims, cut[at], sections[at].girth);
    }
    // Apart, the band between two rings at a seam would open into a ledge.
    for (std::size_t upper = 1; upper < sections.size(); ++upper) {
        Sec& low = sections[upper - 1];
        Sec& high = sections[upper];
        if (!at_seam(low, high)) continue;
        low.girth = high.girth = wider(low.girth, high.girth);
    }
}

/// A top as it is sewn, for what is laid over it: its bands run straight from ring to ring, but the lathe splits each
/// quad of a band along one diagonal, which bows out of the band where the ring changes its shape along it, as it does
/// from a chest swollen in front to shoulders that are not.
class SewnTop {
public:
    SewnTop(const Dims& dims, std::span<const Sec> sections, int segments) {
        for (std::size_t upper = 1; upper < sections.size(); ++upper) {
            const Sec& low = sections[upper - 1];
            const Sec& high = sections[upper];
            if (at_seam(low, high)) continue;
            const Swollen low_reach = Swollen::of(dims, low);
            const Swollen high_reach = Swollen::of(dims, high);
            const float most = MOST_BOW * std::min(low_reach.side, high_reach.side);
            bands_.push_back(
                {low.y, high.y, low_reach, high_reach, std::min(bow_of(dims, low, high, segments).out, most)});
        }
    }

    /// How far it reaches out at a height; none beyond its lowest and highest rings.
    [[nodiscard]] std::optional<Swollen> reach(float y) const {
        for (const Band& band : bands_) {
            if (y < band.low_y || y > band.high_y) continue;
            const float t = (y - band.low_y) / (band.high_y - band.low_y);
            // Along each diagonal the quad's two triangles stand out of it by the bow times t (1 - t) at most.
            return eased(between(band.low, band.high, t), band.bow * t * (1 - t));
        }
        return std::nullopt;
    }

private:
    struct Band {
        float low_y = 0;
        float high_y = 0;
        Swollen low;
        Swollen high;
        float bow = 0;
    };

    std::vector<Band> bands_;
};

}  // namespace

Cut what_shows_under(const Ctx& ctx, float hidden_to) {
    return [&ctx, bare = BareTorso(ctx, hidden_to, 0), seat = legs::seat_sections(ctx, legs::LOOSEST_SEAT)](float y) {
        Girth under = bare.held(y);
        const auto widen = [&under](Girth girth) { under = wider(under, eased(girth, CLEARANCE)); };
        if (const auto seated = girth_between(ctx.dims, seat, y)) widen(*seated);
        if (y > ctx.dims.ankle_y) widen(round_the_legs(ctx.dims, y));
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
    const float over_from = spec.over_a_shirt ? spec.lies_over_to + STAYS_OVER_BEYOND : 0;
    const int segments = trunk_segments(ctx);
    const BareTorso bare(ctx, bare_from, segments);
    const SewnTop under_it(ctx.dims, beneath, segments);
    const Reach under = [&](float y) {
        const std::optional<Swollen> over = y <= over_from ? under_it.reach(y) : std::nullopt;
        return over ? std::optional(eased(*over, CLEARANCE)) : bare.reach(y);
    };
    // Over a shirt, up to where it stops clearing it, it has a ring at each height at which the shirt has one.
    // Thinned, it has one where it stops clearing the shirt too, or the long band across that height would cut into
    // the shirt below it.
    if (spec.over_a_shirt) {
        follow(ctx.dims, sections, beneath, over_from);
        if (!ctx.quality.is_near()) ring_on_band(ctx.dims, sections, over_from);
    }
    // Each ring clears what it covers at its own height, where that may reach out between the heights at which the
    // bands on either side of it are looked at; a ring round the neck keeps its girth.
    go_round(ctx.dims, std::span(sections).first(spec.neck_ease ? sections.size() - 1 : sections.size()), under);
    clear_the_legwear(ctx.dims, sections, LegwearUnder(ctx, segments, sections.front().y), segments);
    // Only the corners are made to clear, beyond the bare body where its own corners may meet the flat sides: a shirt
    // widened by its flat sides all round would stand through the top over it, which is cut round the shirt as it
    // would be without.
    const Pinned pinned = spec.neck_ease ? Pinned::Top : Pinned::None;
    clear_between(ctx.dims, sections, under, 0, pinned);
    std::vector<float> bends(bare.bends().begin(), bare.bends().end());
    for (const Sec& shirt : beneath) {
        if (shirt.y <= over_from) bends.push_back(shirt.y);
    }
    clear_bends(ctx.dims, sections, under, bends, 0, pinned);
    return sections;
}

Skin layered_skirt_skin(const Ctx& ctx) {
    return skirt_skin(ctx.dims,
                      [&ctx](float y) { return std::optional(Swollen::of(ctx.dims, y, ctx.surface_at(y, 0))); });
}

Sections trunk(const Ctx& ctx, Mesh& mesh, const TopCut& cut, std::span<const Sec> beneath) {
    const TrunkSpec& spec = cut.spec;
    Sections sections = trunk_sections(ctx, cut, beneath);
    // Only a neckline that dips can meet the body that it shows.
    std::optional<BareTorso> bare;
    if (spec.drop > 0) bare.emplace(ctx, covered_to(ctx, spec), trunk_segments(ctx));
    const Reach body = [&bare](float y) { return bare ? bare->reach(y) : std::nullopt; };
    mesh.lathe(sections, {.segments = trunk_segments(ctx),
                          .skin = layered_skirt_skin(ctx),
                          .shape = trunk_shape(ctx, spec, sections.size() - 1, cut.rings.front().ease, body)});
    cover_torso(ctx.dims, mesh, covered_to(ctx, spec));
    return sections;
}

namespace {

int collar_segments(const Quality& quality) { return quality.count(10, 6, 6); }

}  // namespace

Sections collar_sections(const Dims& dims, const Quality& quality, const CollarSpec& spec) {
    const auto ring = [&](float y, float radius) {
        return Sec{.y = y, .girth = circle(radius), .cz = Dims::NECK_Z, .paint = spec.paint};
    };
    const float neck = dims.neck_r;
    const float foot = neckline_y(dims);
    const Sec edge = ring(foot + spec.height, 1.03f * neck + 0.012f);
    // Turned in over its edge, it comes nearest the neck, which flares towards the shoulders: there its flat sides
    // stay outside the neck's corners.
    const float lip_y = edge.y - 0.004f;
    const float flat = std::cos(PI / static_cast<float>(collar_segments(quality)));
    const float clear_of_neck = (Neck::radius_at(dims, lip_y) + CLEARANCE) / flat;
    return {
        ring(foot, neck_base_r(dims) + 0.024f + spec.spread),
        ring(foot + spec.height / 2, 1.08f * neck + 0.016f + spec.spread / 2),
        edge,
        edge,
        ring(lip_y, std::max(neck + 0.003f, clear_of_neck)),
    };
}

void collar(const Ctx& ctx, Mesh& mesh, const CollarSpec& spec) {
    if (ctx.quality.is_far()) return;
    mesh.lathe(collar_sections(ctx.dims, ctx.quality, spec),
               {.segments = collar_segments(ctx.quality), .skin = follows(Bone::Body)});
}

namespace {

/// One bar of a lacing: its length, its width across and its depth.
constexpr V3 LACE_BAR{0.026f, 0.0045f, 0.004f};
/// How far to each side of the middle a bar of a crossing lies, and how steeply it climbs from the middle.
constexpr float LACE_OFFSET = 0.012f;
constexpr float LACE_SLANT = 0.5f;
/// How far a bar's middle stands in front of the cloth: its back sinks a little into it.
constexpr float LACE_PROUD = 0.0015f;

/// How far the laces' cloth stands out of what it is cut or sewn to.
constexpr float LACE_CLOTH_EASE = 0.002f;

/// The z of the front of a level ellipse at `x`, of this half-width and half-depth in front.
float ellipse_front(float x, float half_width, float half_depth) {
    const float across = std::min(std::abs(x) / std::max(half_width, 1e-6f), 1.0f);
    return -half_depth * std::sqrt(1 - square(across));
}

/// The z of the front of the cloth that laces close, at a point of the chest: the laced top, as it is sewn or cut,
/// or the clothes as sewn where they lie nearer the body, as where the chest curves in to the neck and the top's
/// rings cut straight across the curve.
float cloth_front(const Ctx& ctx, const LacesSpec& spec, float x, float y) {
    const auto cut_front = [&](Girth girth) {
        return bulged(ctx.dims, {x, y, ellipse_front(x, girth.rx, girth.rz)}).z;
    };
    const std::optional<Swollen> sewn = spec.lies_on ? spec.lies_on(y) : std::nullopt;
    const float own = sewn ? ellipse_front(x, sewn->side + LACE_CLOTH_EASE, sewn->front + LACE_CLOTH_EASE)
                           : cut_front(ctx.trunk(y, spec.ease + LACE_CLOTH_EASE));
    return std::max(own, cut_front(ctx.surface_at(y, 0)));
}

/// Where the bar of a crossing on the body's right goes: straight, on the cloth, turned as the cloth slopes under it,
/// along it and across it. It rests on its ends, or, where the cloth bulges out between them, on its middle.
Place lace_bar(const Ctx& ctx, const LacesSpec& spec, float y) {
    const V3 along{std::cos(LACE_SLANT), std::sin(LACE_SLANT), 0};
    const V3 across{-along.y, along.x, 0};
    const V3 middle{LACE_OFFSET, y, 0};
    const auto on_cloth = [&](V3 at) { return V3{at.x, at.y, cloth_front(ctx, spec, at.x, at.y)}; };
    const V3 low = on_cloth(middle - along * (LACE_BAR.x / 2));
    const V3 high = on_cloth(middle + along * (LACE_BAR.x / 2));
    const V3 below = on_cloth(middle - across * (LACE_BAR.y / 2));
    const V3 above = on_cloth(middle + across * (LACE_BAR.y / 2));
    const float rest = std::min(on_cloth(middle).z, (low.z + high.z) / 2);

    const V3 length = normalised(high - low);
    const V3 climb = above - below;
    const V3 width = normalised(climb - length * dot(length, climb));
    const V3 depth = cross(length, width);
    const M3 basis = M3::from_rows(length, width, depth).transposed();
    V3 origin{middle.x, y, rest - LACE_PROUD};
    // Where the cloth falls away under a corner faster than the bar turns, as toward the neck, the bar sinks in until
    // no corner of its face stands further off the cloth than its middle does.
    const float standing = LACE_PROUD + LACE_BAR.z / 2;
    float furthest = standing;
    for (const float end : {-0.5f, 0.5f}) {
        for (const float edge : {-0.5f, 0.5f}) {
            const V3 corner = origin + basis * (V3{end, edge, -0.5f} * LACE_BAR);
            furthest = std::max(furthest, cloth_front(ctx, spec, corner.x, corner.y) - corner.z);
        }
    }
    origin.z += furthest - standing;
    return {.origin = origin, .basis = basis, .scale = LACE_BAR};
}

/// The same place on the other side of the body, which is cut alike on both.
Place across_the_middle(const Place& place) {
    const auto& [x, y, z] = place.basis.rows;
    return {.origin = {-place.origin.x, place.origin.y, place.origin.z},
            .basis = M3::from_rows({x.x, -x.y, -x.z}, {-y.x, y.y, y.z}, {-z.x, z.y, z.z}),
            .scale = place.scale};
}

}  // namespace

void laces(const Ctx& ctx, Mesh& mesh, const LacesSpec& spec) {
    if (!ctx.quality.is_near()) return;
    const int gaps = std::max(round_half_away<int>((spec.top - spec.bottom) / LACE_SPACING), 2);
    const Paint paint = TRIM.shaded(spec.shade);
    for (int crossing = 0; crossing <= gaps; ++crossing) {
        const float y = stepped(spec.top, std::max(spec.bottom, spec.end), crossing, gaps);
        const Place right = lace_bar(ctx, spec, y);
        mesh.box(across_the_middle(right), paint, Bone::Body);
        mesh.box(right, paint, Bone::Body);
    }
}

}  // namespace ithmoor::toon::wardrobe::tops
