/*
 * Draws a mouth in one of twelve styles from flat pieces stacked a fraction of a millimetre-like
 * step apart in front of the face. `add_mouth` makes a temporary `Mouth`, which works out the
 * character's height, depth, step count and pen width once, and `draw` picks the style. Most
 * styles start from a `Line` in fixed numbers, which `tuned` turns into a `Curve` for this
 * character, and pass it to the helpers for strokes, cavities and teeth. Forward is -z, so a
 * smaller z lies in front, and that depth alone decides which piece covers which.
 */
#include "toon/anatomy/mouth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "toon/anatomy/curve.h"
#include "toon/geometry/primitives.h"

namespace ithmoor::toon {
namespace {

// The sRGB bytes (58, 26, 20), (246, 243, 234), (217, 83, 79) and (184, 64, 63) in linear light, to seven places.
constexpr Colour INK{0.0423114f, 0.0103298f, 0.0069954f};
constexpr Colour TEETH{0.921582f, 0.8962694f, 0.8227859f};
constexpr Colour TONGUE{0.6938719f, 0.0865005f, 0.0781874f};
constexpr Colour LIP_RED{0.4793202f, 0.0512695f, 0.0497066f};

/// How far the mouth floats in front of the skin, to clear the beard: further as the beard stands further off.
float clearance(const Anatomy& anatomy, float raise) {
    const Beard beard = anatomy.look.beard();
    const float least = beard == Beard::Stubble                        ? 0.004f
                        : beard == Beard::Full || beard == Beard::Long ? 0.016f
                                                                       : 0.002f;
    // With no raise the slant of the skin does not matter, so the egg need not be measured.
    if (raise <= 0) return least;
    // A shell raised along the skin's slant comes forward by more than it rises: by twice as much at the most, where
    // the chin slopes back at 60 degrees.
    constexpr float LEAST_AHEAD = 0.5f;
    const Egg& egg = anatomy.egg;
    const float polar = egg.polar_at(anatomy.face.mouth_y);
    // The step from the skin to a point lifted off it gives the outward direction; its negated z
    // is the share of a lift that goes forwards. At a share of 0.8, a raise of 0.004 brings the
    // mouth 0.005 forward.
    const float ahead = -normalised(egg.point(polar, 0, 1) - egg.point(polar, 0, 0)).z;
    return least + raise / std::max(ahead, LEAST_AHEAD);
}

/// A mouth's line before it is tuned to the character.
struct Line {
    float half_width = 0;
    float corners = 0;  ///< Their height.
    float bend = 0;     ///< How far the middle lies above them; negative smiles.
};

struct Opening {
    Curve upper;
    Curve lower;
};

class Mouth {
public:
    // The initialisers for the height and the pen read `tune_`, so it has to stay declared before
    // them.
    Mouth(const Anatomy& anatomy, float beard_raise)
        : anatomy_(anatomy),
          tune_(anatomy.look.mouth_tune()),
          y_(anatomy.face.mouth_y + tune_.rise),
          z_(anatomy.egg.front(anatomy.face.mouth_y) - clearance(anatomy, beard_raise)),
          steps_(anatomy.quality.count(8, 4, 4)),
          pen_(0.0034f * tune_.weight) {}

    // The triples are half width, corner height and bend, as in `Line`. No style falls back on
    // another, so a new one draws nothing until it has a case here.
    void draw(MouthStyle style) const {
        switch (style) {
            case MouthStyle::Content: return ink_line(tuned({0.026f, -0.009f, -0.0065f}), pen_);
            case MouthStyle::Smile: return ink_line(tuned({0.027f, -0.0035f, -0.013f}), pen_);
            case MouthStyle::Smirk: return smirk();
            case MouthStyle::Grin: return grin();
            case MouthStyle::Laugh: return laugh();
            case MouthStyle::Frown: return ink_line(tuned({0.024f, -0.0165f, 0.0105f}), pen_);
            case MouthStyle::Flat: return ink_line(tuned({0.019f, -0.0118f, -0.001f}), 0.9f * pen_);
            case MouthStyle::Lips: return lips();
            case MouthStyle::Oval: return oval();
            case MouthStyle::GapTeeth: return gap_teeth();
            case MouthStyle::BuckTeeth: return buck_teeth();
            case MouthStyle::Glum: return glum();
        }
    }

private:
    // The corners differ by design, so the ones from `tuned` are replaced. The tilt goes on before
    // the swap, which makes a smirk to one side the exact mirror of one to the other. With a droop
    // of 1 the middle lies at -0.00375 - 0.01075 = -0.0145.
    void smirk() const {
        constexpr float LOW_CORNER = -0.011f;
        constexpr float HIGH_CORNER = 0.0035f;
        // The middle bends from halfway between the corners.
        Curve line = tuned({0.025f, (LOW_CORNER + HIGH_CORNER) / 2, -0.01075f});
        const float tilt = tune_.slant * line.half;
        line.left = LOW_CORNER + tilt;
        line.right = HIGH_CORNER - tilt;
        if (tune_.side < 0) std::swap(line.left, line.right);
        ink_line(line, pen_);
    }

    void grin() const {
        const Opening opening = opened({0.031f, -0.0035f, -0.003f}, -0.021f);
        cavity(opening, steps_);
        teeth(opening, steps_, -0.8f, 0.8f, 0.0085f);
        // The lower row and the gaps between the teeth are detail for the near level only.
        if (!anatomy_.quality.is_near()) return;
        const auto lower_teeth = [&](float height) {
            return opening.lower.pts(-0.62f, 0.62f, steps_, -height, teeth_z());
        };
        add(geo::band(lower_teeth(0.0065f), lower_teeth(0.0005f)), TEETH);
        // These split the row from -0.8 to 0.8 into four equal teeth. The lines lie in front of
        // the teeth and, at 0.0075, stop short of their full 0.0085.
        for (const float t : {-0.4f, 0.0f, 0.4f}) {
            const V3 gap = opening.upper.point(t, 0, z_ - 0.0012f);
            ink_seg(gap, gap + DOWN * 0.0075f);
        }
    }

    void laugh() const {
        const Opening opening = opened({0.022f, -0.0065f, -0.002f}, -0.025f);
        cavity(opening, steps_);
        teeth(opening, steps_, -0.75f, 0.75f, 0.006f);
        // The tongue shares its depth with the teeth, so the two must not overlap. With a droop of
        // 1 its top is at -0.0205 and the teeth end at -0.0145; its lower edge clears the middle
        // of the lower lip's line by 0.0006.
        add(geo::disc(anatomy_.quality.pick(8, 6, 6)), TONGUE,
            {.origin = {0, y_ + opening.lower.mid + 0.0058f, teeth_z()}, .scale = {0.0108f * tune_.width, 0.0052f, 1}});
    }

    void lips() const {
        const Curve parting = tuned({0.023f, -0.0075f, -0.006f});
        // Only the middle moves, so both edges keep the corners of the parting and the lips run to
        // a point at each end.
        const auto lip_edge = [&](float rise) {
            Curve edge = parting;
            edge.mid += rise * tune_.droop;
            return edge.pts(-1, 1, steps_, 0, z_);
        };
        add(geo::band(lip_edge(0.0058f), lip_edge(-0.0072f)), lip_colour());
        ink_line(parting, steps_, 0.7f * pen_, 0.92f, z_ - 0.0008f);
    }

    // Built from discs instead of a `Curve`, so droop has no effect here, while rise, width and
    // slant still do.
    void oval() const {
        constexpr float WIDTH = 0.0138f;
        constexpr float HEIGHT = 0.0119f;
        const M3 tilt = M3::about_z(0.5f * tune_.slant);
        const float y = y_ - 0.0125f;
        add(geo::disc(anatomy_.quality.pick(12, 7, 7)), lip_colour(),
            {{0, y, z_ - 0.0006f}, tilt, {WIDTH * tune_.width, HEIGHT, 1}});
        // The dark inside, half as wide as the lips and a little over half as high.
        add(geo::disc(anatomy_.quality.pick(10, 6, 6)), INK,
            {{0, y, z_ - 0.0014f}, tilt, {0.5f * WIDTH * tune_.width, 0.52f * HEIGHT, 1}});
    }

    void gap_teeth() const {
        struct Tooth {
            float from;
            float to;
        };
        // The middle tooth sits on one side of the centre line, which leaves the gap on the other:
        // with a positive side, from -0.02 to 0.30, against 0.04 between other neighbours.
        const Tooth middle = tune_.side > 0 ? Tooth{-0.26f, -0.02f} : Tooth{0.02f, 0.26f};
        const Tooth row[] = {{-0.82f, -0.58f}, {-0.54f, -0.30f}, middle, {0.30f, 0.54f}, {0.58f, 0.82f}};
        const Opening opening = opened({0.033f, -0.0025f, -0.003f}, -0.017f);
        cavity(opening, std::max(steps_, 6));
        // One step is enough for a tooth: its top runs straight between two points of the upper
        // lip.
        for (const Tooth& tooth : row) teeth(opening, 1, tooth.from, tooth.to, 0.0072f);
    }

    void buck_teeth() const {
        const Curve line = tuned({0.017f, -0.008f, -0.0055f});
        ink_line(line, pen_);
        // The teeth stand well in front of the mouth's line and cover it. From back to front come
        // the dark backing at 0.0030 ahead of `z_`, the teeth at 0.0036 and the gap at 0.0040.
        const V3 top{0.0022f * tune_.side, y_ + line.mid - 0.0006f, z_ - 0.0036f};
        const V3 middle = top + DOWN * 0.0056f;
        // Larger than the teeth by 0.0009 at each side and 0.0008 above and below, so it shows as
        // their outline.
        add(geo::quad(), INK, {.origin = middle - FORWARD * 0.0006f, .scale = {0.012f, 0.0128f, 1}});
        add(geo::quad(), TEETH, {.origin = middle, .scale = {0.0102f, 0.0112f, 1}});
        const V3 gap = top + FORWARD * 0.0004f;
        ink_seg(gap, gap + DOWN * 0.0112f);
    }

    void glum() const {
        Curve line = tuned({0.022f, -0.0195f, 0.007f});
        // `tuned` applies droop to the bend alone, so this extra shape has to be scaled by hand to
        // stay in proportion.
        line.quart = -0.007f * tune_.droop;
        ink_line(line, 1.1f * pen_);
    }

    // Tilt raises one corner as much as it lowers the other, so the middle stays measured from
    // their mean. For `Smile` with a droop of 1, the middle lies at -0.0035 - 0.013 = -0.0165,
    // below the corners.
    [[nodiscard]] Curve tuned(const Line& line) const {
        const float half = line.half_width * tune_.width;
        const float tilt = tune_.side * tune_.slant * half;
        return {.cy = y_,
                .half = half,
                .left = line.corners + tilt,
                .right = line.corners - tilt,
                .mid = line.bend * tune_.droop + line.corners};
    }

    // Both lips get the same half width and corners, so they meet at the ends and the cavity
    // closes there. The lower bend must be the more negative one, or the lips would cross.
    [[nodiscard]] Opening opened(const Line& upper, float lower_bend) const {
        return {tuned(upper), tuned({upper.half_width, upper.corners, lower_bend})};
    }

    [[nodiscard]] Colour lip_colour() const { return 0.96f * lerp(anatomy_.colouring.skin, LIP_RED, 0.7f); }
    [[nodiscard]] float teeth_z() const { return z_ - 0.0008f; }

    void add(const Geo& shape, Colour colour, const Place& place = {}) const {
        anatomy_.add_to_head(shape, colour, place, Ink::Off);
    }

    /// A stroke from `-reach` to `reach` that tapers to half its width at both ends.
    void ink_line(const Curve& curve, int steps, float half_width, float reach, float z) const {
        std::vector<geo::StrokePoint> points;
        points.reserve(steps + 1);
        // `outward` runs from 1 at one end through 0 in the middle to 1 at the other, and its cube
        // keeps most of the stroke near full width. With four steps the factors are 0.5, 0.9375,
        // 1, 0.9375 and 0.5.
        for (int step = 0; const V3 point : curve.pts(-reach, reach, steps, 0, z)) {
            const float outward = std::abs(fraction(2 * step++, steps) - 1);
            points.push_back({point, half_width * (0.5f + 0.5f * (1 - outward * outward * outward))});
        }
        add(geo::stroke(points), INK);
    }

    void ink_line(const Curve& curve, float half_width) const { ink_line(curve, steps_, half_width, 1, z_); }

    /// A short hairline, as between two teeth.
    void ink_seg(V3 from, V3 to) const {
        constexpr float HALF_WIDTH = 0.0007f;
        const std::array<geo::StrokePoint, 2> ends{{{from, HALF_WIDTH}, {to, HALF_WIDTH}}};
        add(geo::stroke(ends), INK);
    }

    /// The dark inside of an open mouth, and its outline.
    void cavity(const Opening& opening, int steps) const {
        const float outline = 0.85f * pen_;
        add(geo::band(opening.upper.pts(-1, 1, steps, 0, z_), opening.lower.pts(-1, 1, steps, 0, z_)), INK);
        ink_line(opening.upper, steps, 0.75f * outline, 1, z_ - 0.0006f);
        ink_line(opening.lower, steps, outline, 1, z_ - 0.0006f);
    }

    /// Teeth that hang from the upper lip, but at most three quarters of the way to the lower.
    void teeth(const Opening& opening, int steps, float from, float to, float height) const {
        // `bottom` begins as a copy, so each tooth edge drops straight down from its own point on
        // the lip. The loop must step through the same positions as `pts`.
        const std::vector<V3> top = opening.upper.pts(from, to, steps, 0, teeth_z());
        std::vector<V3> bottom = top;
        for (int step = 0; step <= steps; ++step) {
            const float t = stepped(from, to, step, steps);
            // In the middle of `Grin`, with a droop of 1, the lips are 0.018 apart; three quarters
            // of that is 0.0135, so the full height of 0.0085 stands. Towards the corners the
            // opening closes and the teeth shrink with it, and the `max` keeps them from ever
            // growing upwards.
            bottom[step].y -=
                std::min(height, 0.75f * std::max(0.0f, opening.upper.height(t) - opening.lower.height(t)));
        }
        add(geo::band(top, bottom), TEETH);
    }

    const Anatomy& anatomy_;
    MouthTune tune_;
    float y_;
    float z_;
    int steps_;
    float pen_;  ///< Half the width of a line.
};

}  // namespace

void add_mouth(const Anatomy& anatomy, MouthStyle style, float beard_raise) { Mouth(anatomy, beard_raise).draw(style); }

}  // namespace ithmoor::toon
