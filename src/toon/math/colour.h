#pragma once

#include <cstdint>

#include "toon/math/vector.h"

namespace ithmoor::toon {

/// Linear light: red, green and blue in x, y and z, each normally from 0 to 1.
using Colour = V3;

inline constexpr Colour WHITE = V3::all(1);

/// Decodes one sRGB channel, from 0 to 1.
[[nodiscard]] float srgb_to_linear(float channel);

/// The inverse, for tools that write files.
[[nodiscard]] float linear_to_srgb(float channel);

/// A colour as a palette writes it, 0xRRGGBB; the top byte is ignored. It decodes itself wherever a `Colour` is wanted.
struct Srgb {
    std::uint32_t hex = 0;

    [[nodiscard]] static constexpr Srgb from_bytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return {std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue};
    }

    /// Red, green and blue, from 0 to 255.
    [[nodiscard]] constexpr V3 bytes() const {
        return {static_cast<float>(hex >> 16 & 0xFF), static_cast<float>(hex >> 8 & 0xFF),
                static_cast<float>(hex & 0xFF)};
    }

    /// The same from 0 to 1, still encoded.
    [[nodiscard]] constexpr V3 channels() const { return bytes() / 255; }

    operator Colour() const;
};

/// Brightness by the weights of ITU-R BT.709.
[[nodiscard]] constexpr float luminance(Colour colour) { return dot({0.2126f, 0.7152f, 0.0722f}, colour); }

}  // namespace ithmoor::toon
