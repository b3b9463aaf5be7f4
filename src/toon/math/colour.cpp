/*
 * Converts colour channels between sRGB encoding and linear light, with a straight segment near
 * black and a power curve above it.
 */
#include "toon/math/colour.h"

#include <cmath>

namespace ithmoor::toon {

float srgb_to_linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float linear_to_srgb(float channel) {
    // The decoder's cutoff seen from the linear side: 0.04045 / 12.92 is about 0.0031308.
    return channel <= 0.0031308f ? 12.92f * channel : 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f;
}

Srgb::operator Colour() const {
    const auto [red, green, blue] = channels();
    return {srgb_to_linear(red), srgb_to_linear(green), srgb_to_linear(blue)};
}

}  // namespace ithmoor::toon
