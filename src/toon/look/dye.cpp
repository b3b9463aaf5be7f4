/*
 * Converts a colour to hue, saturation and value, mutes it to look like dyed cloth and, if asked,
 * blends it towards a target. How strong that blend is depends on the colour before dyeing, since
 * the limits on value would make black and white look like greys.
 */
#include "toon/look/dye.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

struct Hsv {
    float hue = 0;  ///< In sixths of a turn.
    float saturation = 0;
    float value = 0;
};

Hsv hsv_of(Srgb colour) {
    const auto [red, green, blue] = colour.channels();
    const float value = std::max({red, green, blue});
    const float chroma = value - std::min({red, green, blue});
    // A grey has no hue, and leaving here avoids dividing by a zero chroma or, for black, by a
    // zero value.
    if (chroma == 0) return {.value = value};
    // A red that leans to blue gives a negative quotient, which is wrapped: (1, 0, 0.5) yields
    // -0.5 and so 5.5.
    const float hue = value == red     ? floor_mod((green - blue) / chroma, 6.0f)
                      : value == green ? (blue - red) / chroma + 2
                                       : (red - green) / chroma + 4;
    return {hue, chroma / value, value};
}

V3 pure_hue(float hue, float chroma) {
    // The middle channel rises and falls along the hue: at 0.5 and at 1.5 it is half the chroma,
    // at 1 all of it.
    const float second = chroma * (1 - std::abs(hue - 2 * std::trunc(hue / 2) - 1));
    switch (round_toward_zero<int>(hue)) {
        case 0: return {chroma, second, 0};
        case 1: return {second, chroma, 0};
        case 2: return {0, chroma, second};
        case 3: return {0, second, chroma};
        case 4: return {second, 0, chroma};
        default: return {chroma, 0, second};
    }
}

Srgb srgb_of(const Hsv& colour) {
    const float chroma = colour.value * colour.saturation;
    const auto [red, green, blue] = pure_hue(colour.hue, chroma) + V3::all(colour.value - chroma);
    const auto byte = [](float channel) { return round_half_away<std::uint8_t>(clamp01(channel) * 255); };
    return Srgb::from_bytes(byte(red), byte(green), byte(blue));
}

/// Judged by the bytes: as fractions, some colours that lie exactly on the limit would round to below it.
bool has_clear_hue(Srgb colour) {
    const auto [red, green, blue] = colour.bytes();
    const auto [lowest, highest] = std::minmax({red, green, blue});
    return highest > 0 && (highest - lowest) / highest >= 0.16f;
}

}  // namespace

Colour dye(Srgb colour) {
    const Hsv raw = hsv_of(colour);
    // Black comes out as a grey of value 0.42, and a saturation of 0.8 drops to 0.6.
    return srgb_of({raw.hue, raw.saturation * 0.75f, std::clamp(raw.value, 0.42f, 0.85f)});
}

Colour dye(Srgb colour, const Toning& toning) {
    const Colour dyed = dye(colour);
    if (has_clear_hue(colour)) return lerp(dyed, toning.target, toning.coloured);
    const float value = hsv_of(colour).value;
    const bool black_or_white = value < 0.14f || value >= 0.8f;
    return black_or_white ? dyed : lerp(dyed, toning.target, toning.grey);
}

}  // namespace ithmoor::toon
