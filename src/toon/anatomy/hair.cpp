/*
 * Builds hair as meshes around the egg-shaped head: a shell on the skull, rounded masses on top of
 * it, and sheets or tubes that hang and sway. `hair_style` asks `hair_shows` first, then a
 * short-lived `Hairdresser` lays the cap for the style and adds the rest. A brim height, when
 * there is one, cuts the cap to a band below the covering and drops the rounded masses, while
 * hanging parts are still built. `hair_hides_ears` uses the same test and the same curtain table,
 * so its answer agrees with what is built.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "toon/anatomy/anatomy.h"
#include "toon/anatomy/standoff.h"
#include "toon/geometry/primitives.h"
#include "toon/geometry/revolve.h"

namespace ithmoor::toon {
namespace {

// The sRGB bytes (181, 82, 59) and (226, 179, 60) in linear light, to five places.
constexpr Colour HAIR_TIE{0.46208f, 0.08438f, 0.04374f};
constexpr Colour BRAID_TIP{0.76052f, 0.45079f, 0.04519f};

/// The sway of the free end of something that hangs.
constexpr float TIP_SWAY = 0.9f;

/// The least that hair stands off the skin, however coarse it is.
constexpr float HAIR_CLEARANCE = 0.001f;

/// The height above the head joint below which hair shows under a brimmed covering; none for any other.
constexpr std::optional<float> brim_height(Headwear headwear) {
    switch (headwear) {
        case Headwear::Cap: return 0.238f;
        case Headwear::WoolCap: return 0.226f;
        case Headwear::Hat: return 0.246f;
        // `Headwear::None` lands here too, so an empty result does not tell a bare head from a
        // covering that hides all hair; `hair_shows` has to test for `None` itself.
        default: return std::nullopt;
    }
}

/// The hair that lies on the skull.
struct Cap {
    // The polar angles of the hairline.
    float side = pi_times(0.5);
    float front = pi_times(0.27);
    // Left at 0, the hairline would climb to the crown at the back, so each style that calls `cap`
    // sets its own value.
    float back = 0;

    float thickness = 0.012f;
    float (*offset)(float polar, float azimuth) = nullptr;  ///< Optional: added to the thickness.

    // Blends by the squared cosine, so the line passes smoothly through `side` at a quarter turn,
    // where front and back swap over. With the defaults, 60 degrees from the face gives a weight
    // of 0.25 and a polar angle of 0.5 - 0.25 * 0.23 = 0.4425 pi.
    [[nodiscard]] float hairline(float azimuth) const {
        const float ahead = std::cos(azimuth);
        return lerp(side, ahead >= 0 ? front : back, square(ahead));
    }
};

/// A sheet of hair that hangs round the back of the head.
struct Curtain {
    float opening = 0;  ///< The azimuth to either side of the face at which it begins.
    // Measured from the head joint, like the brim height, so a negative value ends below it.
    float bottom = 0;   ///< Its lowest height.
    float spread = 0;   ///< How much it widens towards there.
};

constexpr std::optional<Curtain> curtain_of(Hair style) {
    switch (style) {
        case Hair::Mullet: return Curtain{.opening = pi_times(0.62), .bottom = -0.06f, .spread = 0.6f};
        case Hair::Long: return Curtain{.opening = pi_times(0.3), .bottom = -0.17f, .spread = 1};
        case Hair::Bob: return Curtain{.opening = pi_times(0.26), .bottom = -0.035f, .spread = 0.5f};
        default: return std::nullopt;
    }
}

/// Whether any hair is built under this headwear at this level.
bool hair_shows(Headwear headwear, const Quality& quality) {
    // A bare head keeps its hair at every level; under a brim the little that shows is dropped at
    // the far level.
    return headwear == Headwear::None || (brim_height(headwear) && !quality.is_far());
}

struct Strand {
    float polar = 0;  ///< Of its root.
    float azimuth = 0;
    float length = 0;
    float radius = 0;
    float tilt = 0;  ///< How far it leans away from the head.
    std::optional<Colour> tip;
};

// Between 0 and 0.012, so it only ever thickens the cap. The whole multiple of the azimuth makes
// the bumps, twelve to a turn, meet again after a full circle.
float curls(float polar, float azimuth) { return 0.012f * std::abs(std::sin(11 * polar) * std::sin(6 * azimuth)); }

// A ripple of at most 0.008 on a depth of 0.058, thinning below 0.45 pi: at 0.6 pi the last term
// takes off 0.02 * 0.15 pi, about 0.009.
float afro(float polar, float azimuth) {
    return 0.058f + 0.008f * std::cos(7 * azimuth - 4 * polar) * std::sin(9 * polar + 3 * azimuth) -
           0.02f * std::max(polar - pi_times(0.45), 0.0f);
}

class Hairdresser {
public:
    explicit Hairdresser(const Anatomy& anatomy)
        : anatomy_(anatomy),
          egg_(anatomy.egg),
          quality_(anatomy.quality),
          colour_(anatomy.colouring.hair),
          brim_(brim_height(anatomy.headwear)) {}

    // The switch lays what sits on the head; a curtain, for the styles that have one, follows in
    // one place from `curtain_of`. A new hanging style therefore needs an entry in both.
    void dress(Hair style) const {
        switch (style) {
            case Hair::Bald: break;
            // So thin a layer is tinted 28 percent towards the skin, as if the scalp showed
            // through.
            case Hair::Buzz:
                cap({.front = pi_times(0.28), .back = pi_times(0.66), .thickness = 0.0025f},
                    lerp(anatomy_.colouring.skin, colour_, 0.72f));
                break;
            case Hair::Swoop:
                cap({.back = pi_times(0.64)});
                lock(10, 6,
                     {egg_.point(pi_times(0.24), -0.42f, 0.012f),
                      M3::rot(-0.3f, -0.3f, 0.45f),
                      {0.072f, 0.022f, 0.05f}});
                break;
            case Hair::Curly:
                cap({.side = pi_times(0.54), .back = pi_times(0.68), .offset = curls});
                for (const float azimuth : {-0.5f, -0.17f, 0.17f, 0.5f}) {
                    lock(8, 6, {.origin = egg_.point(pi_times(0.3), azimuth, 0.014f), .scale = V3::all(0.022f)});
                }
                break;
            case Hair::Page:
                cap({.side = pi_times(0.56), .front = pi_times(0.3), .back = pi_times(0.64), .thickness = 0.014f});
                // The fringe takes its width from the egg, so it spans the forehead of a wide head
                // as well as a narrow one.
                lock(10, 5,
                     {.origin = egg_.point(pi_times(0.27), 0, 0.014f) + V3{0, -0.01f, 0.004f},
                      .scale = {0.95f * egg_.rx, 0.02f, 0.05f}});
                break;
            case Hair::Mullet: cap({.front = pi_times(0.28), .back = pi_times(0.62)}); break;
            case Hair::Long: cap({.back = pi_times(0.6)}); break;
            case Hair::Bob: cap({.back = pi_times(0.62)}); break;
            case Hair::Ponytail:
                cap({.back = pi_times(0.62), .thickness = 0.01f});
                ponytail();
                break;
            case Hair::Braid:
                cap({.front = pi_times(0.28), .back = pi_times(0.66), .thickness = 0.006f});
                braids();
                break;
            case Hair::Bun:
                cap({.back = pi_times(0.62), .thickness = 0.008f});
                // `lock` drops the bun under a brim, but the wisps do not go through `lock` and
                // still hang out below it.
                lock(10, 7, {.origin = egg_.point(pi_times(0.14), PI, 0.03f), .scale = {0.045f, 0.04f, 0.045f}});
                if (quality_.is_near()) wisps();
                break;
            case Hair::Afro:
                // Under a covering the deep, rippled offset gives way to an even 0.02; without
                // one, the 0.004 here comes on top of what `afro` returns.
                cap({.side = pi_times(0.6),
                     .front = pi_times(0.3),
                     .back = pi_times(0.72),
                     .thickness = brim_ ? 0.02f : 0.004f,
                     .offset = brim_ ? nullptr : afro});
                break;
        }
        if (const std::optional<Curtain> hanging = curtain_of(style)) curtain(*hanging);
    }

private:
    void cap(const Cap& shape) const { cap(shape, colour_); }

    void cap(const Cap& shape, Colour colour) const {
        // A smaller polar angle is higher up, so taking off 0.06 starts the hair a little above
        // the brim's edge and leaves no bare strip beneath it. Without a brim, 0 means the crown.
        const float cut = brim_ ? egg_.polar_at(*brim_) - 0.06f : 0;
        // Any coarser, and the skull would poke through its flat faces.
        Shell shell{
            .upper = [&](float azimuth) { return std::max(cut, shape.hairline(azimuth)); },
            .offset = shape.offset,
            .lift = shape.thickness,
            .segments = quality_.count(20, 12, 7),
            .rings = brim_ ? 3 : quality_.pick(8, 5, 4),
            .tuck = true,
        };
        // Together with the `max` in `upper`, this leaves a band from the cut down to the
        // hairline. Where the hairline lies above the cut, both bounds are equal and the band has
        // no height there.
        if (brim_) shell.lower = [cut](float) { return cut; };
        // `standing_off` may raise the lift but never lowers it: were the least gap to the skull
        // -0.0005, the whole cap would rise by 0.0015 to reach the clearance of 0.001.
        anatomy_.add_to_head(egg_.shell(standing_off(egg_, shell, anatomy_.skull(), HAIR_CLEARANCE)), colour, {},
                             Ink::On);
    }

    /// A rounded mass on top of the cap, for which no covering leaves room.
    void lock(int segments, int rings, const Place& place) const {
        if (!brim_) anatomy_.add_to_head(quality_.sph(segments, rings), colour_, place, Ink::On);
    }

    // Turns a closed outline about the head's axis, leaving out the arc in front of the face. The
    // first and last points must stay the same, or the sheet would not close into a solid with a
    // thickness.
    void curtain(const Curtain& shape) const {
        const float nape = egg_.cy - 0.05f;
        // Down the inside and back up the outside, in radii of the head.
        const geo::Ring outline[] = {
            {0.84f, egg_.cy + 0.03f},
            {0.82f, nape},
            {0.86f + 0.1f * shape.spread, shape.bottom + 0.005f},
            {1.06f + 0.12f * shape.spread, shape.bottom},
            {1.10f + 0.05f * shape.spread, nape},
            {1.13f, egg_.cy - 0.01f},
            {1.04f, egg_.cy + 0.04f},
            {0.84f, egg_.cy + 0.03f},
        };
        const geo::RevolveSpec spec{
            .segments = quality_.count(20, 10, 6),
            .scale_x = egg_.rx,
            .scale_z = egg_.rz,
            .arc = Arc{shape.opening, TAU - shape.opening},
            .cap = true,
            .shift = [this](std::size_t) { return egg_.cz; },
        };
        // The floor keeps the division below from blowing up, or changing sign, when the hair ends
        // near or above the nape.
        const float drop = std::max(nape - shape.bottom, 0.05f);
        // Sway starts 0.03 above the nape, so the sheet stays still where it meets the cap. It
        // reaches its full 0.85 at 0.03 above the bottom, unless the floor on `drop` applies.
        anatomy_.add_swaying(geo::revolve(outline, spec), colour_, {},
                             [&](V3 at) { return clamp01((0.03f + nape - at.y) / drop) * 0.85f; });
    }

    /// Adds a tube whose sway grows along its length.
    void hang(const geo::TubeSpec& tube, std::optional<Colour> paint, const Place& place) const {
        // The tube hangs from y = 0 to y = -length in its own frame, so the root gets no sway and
        // stays fixed to the head.
        anatomy_.add_swaying(geo::tube(tube), paint, place,
                             [&](V3 at) { return clamp01(-at.y / tube.length) * TIP_SWAY; });
    }

    void strand(const Strand& shape) const {
        // The last 14 percent takes the tip colour. `colour_of` and `splits` must share this
        // height, so that the colour changes where the tube is divided.
        const float tip_y = -0.86f * shape.length;
        geo::TubeSpec tube{
            .length = shape.length,
            .segments = quality_.count(6, 4, 4),
            .radius_of = [&](float t) { return shape.radius * (1 - 0.3f * t); },
            .colour_of = [&](float y) { return shape.tip && y < tip_y ? *shape.tip : colour_; },
        };
        if (shape.tip) tube.splits = {tip_y};
        // Straight down plus a lean away from the head at this azimuth: x follows the sine and z
        // the negated cosine, because the face looks along -z. `from_unit_vectors` needs it
        // normalised.
        const V3 direction =
            normalised({shape.tilt * std::sin(shape.azimuth), -1, -shape.tilt * std::cos(shape.azimuth)});
        hang(tube, std::nullopt,
             {egg_.point(shape.polar, shape.azimuth, 0.004f), M3::from_unit_vectors(DOWN, direction)});
    }

    void ponytail() const {
        constexpr float LEAN = -0.45f;  // Away from the head.
        const V3 anchor = egg_.point(pi_times(0.42), PI, 0.01f);
        // The sine term makes the tail swell before it narrows: the radius is 0.03 at the root,
        // about 0.034 halfway and 0.0135 at the end.
        const geo::TubeSpec tail{
            .length = 0.26f,
            .steps = 4,
            .segments = quality_.count(8, 5, 5),
            .radius_of = [](float t) { return 0.012f * std::sin(PI * t) + 0.03f * (1 - 0.55f * t); },
        };
        hang(tail, colour_, {anchor + V3{0, 0.01f, 0}, M3::about_x(LEAN)});
        // Shares the tail's lean, with a quarter turn more to lay the ring across it. It does not
        // sway, which works because the tail's root does not either.
        const Place tie{anchor + V3{0, 0.004f, 0.004f}, M3::about_x(PI / 2 + LEAN), V3::all(0.028f)};
        anatomy_.add_to_head(geo::torus(4, quality_.pick(8, 6, 6), 0.35f, TAU), HAIR_TIE, tie, Ink::On);
    }

    /// In pairs, from the temples towards the back.
    void braids() const {
        // Spacing and number go together: five pairs at 0.19 pi or three at 0.32 pi. Change one
        // and the other has to follow.
        const float spacing = quality_.pick(0.19f, 0.32f, 0.32f);
        for (int braid = 0; braid < quality_.pick(10, 6, 6); ++braid) {
            // Even numbers take the first side and odd ones the second: at the closer spacing,
            // braid 3 is in pair 1, on the second side, at 0.42 pi + 0.19 pi = 0.61 pi.
            const int pair = braid / 2;
            const float round = pi_times(0.42) + static_cast<float>(pair) * spacing * PI;
            strand({
                .polar = pi_times(0.48) + 0.06f * round,
                .azimuth = SIDES[braid % 2].sign * round,
                .length = 0.24f + 0.03f * std::sin(static_cast<float>(braid)),
                .radius = 0.011f,
                .tilt = 0.1f,
                .tip = BRAID_TIP,
            });
        }
    }

    void wisps() const {
        for (const Side& side : SIDES) {
            strand({.polar = pi_times(0.42),
                    .azimuth = pi_times(0.36) * side.sign,
                    .length = 0.08f,
                    .radius = 0.005f,
                    .tilt = 0.05f});
        }
    }

    // Held by reference, so a `Hairdresser` must not outlive its `Anatomy`; `hair_style` uses it
    // as a temporary.
    const Anatomy& anatomy_;
    const Egg& egg_;
    Quality quality_;
    Colour colour_;
    std::optional<float> brim_;
};

}  // namespace

// A curtain reaches the ears only if it begins less than a quarter turn from the face: `Long` at
// 0.3 pi and `Bob` at 0.26 pi do, `Mullet` at 0.62 pi does not. If the headwear or the level hides
// the hair, the answer is no.
bool Anatomy::hair_hides_ears() const {
    const std::optional<Curtain> hanging = curtain_of(look.effective_hair());
    return hair_shows(headwear, quality) && hanging && hanging->opening < PI / 2;
}

void Anatomy::hair_style() const {
    if (hair_shows(headwear, quality)) Hairdresser(*this).dress(look.effective_hair());
}

}  // namespace ithmoor::toon
