/*
 * Turns the look's beard into parts of the head in two steps: `beard_layer` works out the shell
 * for the beards that have one, and `lay_beard` adds that shell and the loose solids, such as
 * moustache, goatee and hanging tuft. Because the steps are separate, the face builder can hand
 * the shell's raise to the mouth before the beard is laid. The layer given to `lay_beard` must
 * come from `beard_layer` for the same look, since the shelled beards read it directly.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "toon/anatomy/anatomy.h"
#include "toon/anatomy/standoff.h"
#include "toon/geometry/primitives.h"

namespace ithmoor::toon {
namespace {

/// The azimuth of the sideburns of a full beard.
constexpr float SIDEBURN = pi_times(0.62);

/// The least that a beard stands off the skin, however coarse it is.
constexpr float BEARD_CLEARANCE = 0.001f;

struct BeardShell {
    float thickness = 0;
    float growth = 0;  ///< More thickness, under the chin.
    float reach = 0;   ///< The azimuth to either side.
    float end_polar = 0;
    int rings = 0;
};

/// The shell of the beards that have one.
std::optional<BeardShell> shell_of(Beard beard, const Quality& quality) {
    switch (beard) {
        case Beard::Stubble:
            return BeardShell{.thickness = 0.0015f, .reach = pi_times(0.6), .end_polar = PI - 0.06f, .rings = 4};
        case Beard::Full:
        case Beard::Long:
            return BeardShell{
                .thickness = 0.008f,
                .growth = beard == Beard::Long ? 0.05f : 0.03f,
                .reach = SIDEBURN,
                .end_polar = PI - 0.02f,
                .rings = quality.pick(6, 4, 4),
            };
        // Goatee and moustache are built from solids alone and need no shell.
        default: return std::nullopt;
    }
}

/// Covers the lower face from a line that rises towards the ears.
Shell beard_band(const Anatomy& anatomy, const BeardShell& beard) {
    // Copied, because the lambdas below live on in the returned shell after this call and must own
    // what they read.
    const Egg egg = anatomy.egg;
    // Extra thickness starts at this height and grows with the square of the way to PI. Halfway
    // there a full beard, with a growth of 0.03, gains 0.0075. Above the start the clamp holds it
    // at 0, where a bare square would thicken it again.
    const float grows_from = egg.polar_at(egg.cy - 0.056f);
    return standing_off(
        egg,
        {
            .lower =
                [egg](float azimuth) {
                    // The edge lies 0.072 below the egg's middle at the front and 0.002 below it
                    // at `SIDEBURN`. The absolute value matters: a negative azimuth raised to 1.6
                    // would give NaN.
                    return egg.polar_at(egg.cy - 0.072f + 0.07f * std::pow(std::abs(azimuth) / SIDEBURN, 1.6f));
                },
            .upper = [end = beard.end_polar](float) { return end; },
            .offset = [growth = beard.growth, grows_from](
                          float polar,
                          float) { return growth * square(std::max((polar - grows_from) / (PI - grows_from), 0.0f)); },
            .lift = beard.thickness,
            .segments = anatomy.quality.count(16, 7, 6),
            .rings = beard.rings,
            .arc = Arc{-beard.reach, beard.reach},
        },
        anatomy.skull(), BEARD_CLEARANCE);
}

void add_stubble(const Anatomy& anatomy, const Shell& band) {
    anatomy.add_to_head(anatomy.egg.shell(band), lerp(anatomy.colouring.skin, anatomy.colouring.hair, 0.2f), {},
                        Ink::Off);
}

void add_moustache(const Anatomy& anatomy) {
    const Geo half = anatomy.quality.is_far() ? geo::sphere(5, 3) : anatomy.quality.sph(8, 5);
    const V3 middle = anatomy.egg.point(anatomy.egg.polar_at(anatomy.face.mouth_y + 0.021f), 0, 0);
    // One shape serves both halves. The mirroring is in the offset and the turns, not in a
    // negative scale, which would reverse the triangles' winding.
    for (const Side& side : SIDES) {
        const Place place{
            .origin = middle + V3{0.017f * side.sign, 0, -0.008f},
            .basis = M3::rot(0, -0.25f * side.sign, -0.35f * side.sign),
            .scale = {0.022f, 0.009f, 0.011f},
        };
        anatomy.add_to_head(half, anatomy.colouring.hair, place, Ink::On);
    }
}

void add_full_beard(const Anatomy& anatomy, const Shell& band) {
    anatomy.add_to_head(anatomy.egg.shell(band), anatomy.colouring.hair, {}, Ink::On);
    add_moustache(anatomy);
}

/// A point of the chin that hair hangs from, `height` above the head's lowest point.
V3 chin(const Egg& egg, float height) {
    const float y = egg.cy - egg.ry + height;
    return {0, y, egg.front(y + 0.01f)};
}

void add_long_beard(const Anatomy& anatomy, const Shell& band) {
    add_full_beard(anatomy, band);
    const V3 root = chin(anatomy.egg, 0.01f);
    const Place tuft{root + V3{0, -0.07f, 0.02f}, M3::about_x(0.2f), {0.05f, 0.1f, 0.034f}};
    // The sway is 0 down to y = 0.3 and reaches 0.5 at y = -1. The point below takes over from 0.5
    // and ends at 1, so the tip swings furthest.
    anatomy.add_swaying(anatomy.quality.sph(10, 7), anatomy.colouring.hair, tuft,
                        [](V3 at) { return clamp01((0.3f - at.y) / 1.3f) * 0.5f; });
    const Place point{root + V3{0, -0.19f, 0.03f}, M3::about_x(0.12f - PI), {0.04f, 0.12f, 0.03f}};
    anatomy.add_swaying(geo::cone(anatomy.quality.pick(8, 5, 5)), anatomy.colouring.hair, point,
                        [](V3 at) { return clamp01(at.y + 0.5f) * 0.5f + 0.5f; });
}

void add_goatee(const Anatomy& anatomy) {
    const Place place{.origin = chin(anatomy.egg, 0.012f) + V3{0, -0.004f, 0.012f}, .scale = {0.018f, 0.03f, 0.016f}};
    anatomy.add_to_head(anatomy.quality.sph(8, 6), anatomy.colouring.hair, place, Ink::On);
}

}  // namespace

std::optional<Anatomy::BeardLayer> Anatomy::beard_layer() const {
    const std::optional<BeardShell> shell = shell_of(look.beard(), quality);
    if (!shell) return std::nullopt;
    Shell band = beard_band(*this, *shell);
    // Taken before `band` is moved from. If a full beard, 0.008 thick, comes back with a lift of
    // 0.011, the raise is 0.003.
    const float raise = band.lift - shell->thickness;
    return BeardLayer{std::move(band), raise};
}

void Anatomy::lay_beard(const std::optional<BeardLayer>& layer) const {
    switch (look.beard()) {
        case Beard::None: break;
        case Beard::Stubble: add_stubble(*this, layer->band); break;
        case Beard::Full: add_full_beard(*this, layer->band); break;
        case Beard::Long: add_long_beard(*this, layer->band); break;
        case Beard::Goatee: add_goatee(*this); break;
        case Beard::Moustache: add_moustache(*this); break;
    }
}

}  // namespace ithmoor::toon
