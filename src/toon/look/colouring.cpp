#include "toon/look/colouring.h"

#include <cstddef>
#include <iterator>

namespace ithmoor::toon {
namespace {

/// From light to dark.
constexpr Srgb SKIN_TONES[] = {{0xF1D3BC}, {0xEAC4A6}, {0xE2B896}, {0xD9B08C}, {0xCC9D78}, {0xBD8A64},
                               {0xA86F4C}, {0x93603F}, {0x7D4E33}, {0x6A412A}, {0x5E3A26}, {0x4A2E1E}};

/// The tones that the lowest skin numbers stand for. Higher numbers count through all tones.
constexpr std::size_t FIRST_SKIN_TONES[] = {1, 3, 4, 5, 7, 2, 6, 8};

/// From this tone on, skin is pulled towards the grey of its own brightness.
constexpr std::size_t FIRST_MUTED_TONE = 5;

constexpr Srgb HAIR_COLOURS[] = {{0x4E3A2A}, {0x6D5639}, {0xA6A6A0}, {0x3A302A},
                                 {0xB8743A}, {0xDCC080}, {0xDEDAD0}, {0x7C6454}};
constexpr Srgb EYE_COLOURS[] = {{0x5A3A22}, {0x4F7F3A}, {0x4A7AB5}, {0x7A8590}, {0x8B6A2A}};

Colour skin_colour(std::uint8_t skin) {
    const std::size_t tone = skin < std::size(FIRST_SKIN_TONES) ? FIRST_SKIN_TONES[skin] : skin % std::size(SKIN_TONES);
    const Colour colour = SKIN_TONES[tone];
    return tone < FIRST_MUTED_TONE ? colour : lerp(V3::all(luminance(colour)), colour, 0.6f);
}

}  // namespace

Colouring Colouring::of(const Look& look) {
    return {
        .skin = skin_colour(look.skin),
        .hair = HAIR_COLOURS[look.hair_color % std::size(HAIR_COLOURS)],
        .eye = EYE_COLOURS[look.eye_color % std::size(EYE_COLOURS)],
    };
}

}  // namespace ithmoor::toon
