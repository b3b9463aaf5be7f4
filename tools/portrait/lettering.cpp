/*
 * Draws a caption by having stb_easy_font lay the text out as rectangles and filling each into an
 * oversized strip. Shrinking that strip at the end smooths the letters.
 */
#include "portrait/lettering.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <stb_easy_font.h>

namespace ithmoor::portrait {
namespace {

/// In the font's own pixels.
constexpr int LINE_HEIGHT = 16;
constexpr int TOP_MARGIN = 4;

constexpr std::size_t MOST_BARS_IN_A_LETTER = 16;

// stb writes raw vertices into the buffer, so this must keep its layout: three floats and four
// bytes of colour, 16 bytes in all.
struct FontVertex {
    float x;
    float y;
    float z;
    std::uint32_t colour;
};

/// The font is made of upright rectangles, whose corners go clockwise from the top left.
using Bar = std::array<FontVertex, 4>;

std::vector<Bar> bars_of(std::string& line) {
    std::vector<Bar> bars(MOST_BARS_IN_A_LETTER * line.size());
    // stb returns the number of rectangles written, and the resize drops the unused rest.
    bars.resize(
        stb_easy_font_print(0, 0, line.data(), nullptr, bars.data(), static_cast<int>(bars.size() * sizeof(Bar))));
    return bars;
}

}  // namespace

Image caption(std::string_view text, Size size, Colour ink, Colour paper) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char letter) { return letter < ' ' || letter > '~'; }, '?');

    Image strip(size * SUPERSAMPLING, paper);
    const auto [width, height] = strip.size();
    const int line_width = std::max(stb_easy_font_width(line.data()), 1);
    // Whole scales only, and at least 1, so a line too long for the strip is cut off at its edges.
    const int scale = std::max(std::min(height / LINE_HEIGHT, width / line_width), 1);
    // Starting on a whole pixel keeps the letters crisp.
    const int left = (width - line_width * scale) / 2 / SUPERSAMPLING * SUPERSAMPLING;
    // With height 72 and scale 4, (72 - 64) / 2 + 16 = 20, which rounds down to 18, a multiple of
    // 3.
    const int top = ((height - LINE_HEIGHT * scale) / 2 + TOP_MARGIN * scale) / SUPERSAMPLING * SUPERSAMPLING;
    const auto pixels = [scale](float font_pixels) { return static_cast<int>(font_pixels) * scale; };
    for (const Bar& bar : bars_of(line)) {
        const FontVertex& from = bar[0];
        const FontVertex& to = bar[2];
        strip.fill(left + pixels(from.x), top + pixels(from.y), {pixels(to.x - from.x), pixels(to.y - from.y)}, ink);
    }
    return strip.shrunk(SUPERSAMPLING);
}

}  // namespace ithmoor::portrait
