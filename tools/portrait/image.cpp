/*
 * Keeps a picture in linear light and encodes it as sRGB only on writing, so shrunk averages light
 * rather than encoded values. fill pastes a plain image, which leaves all the clipping to paste.
 */
#include "portrait/image.h"

#include <algorithm>
#include <cstdint>

#include <stb_image_write.h>

#include "base/numeric.h"

namespace ithmoor::portrait {
namespace {

std::uint8_t srgb_byte(float linear) {
    const float encoded = toon::linear_to_srgb(linear);
    return round_half_away<std::uint8_t>(encoded * 255);
}

}  // namespace

Image::Image(Size size, Colour background) : size_(size), pixels_(size.width * size.height, background) {}

void Image::fill(int left, int top, Size size, Colour colour) { paste(left, top, Image(size, colour)); }

// The loop bounds do the clipping: with left = -2 and a picture 5 wide, x runs from 0 to 2 and
// reads columns 2 to 4.
void Image::paste(int left, int top, const Image& other) {
    for (int y = std::max(top, 0); y < std::min(top + other.size_.height, size_.height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + other.size_.width, size_.width); ++x) {
            at(x, y) = other.at(x - left, y - top);
        }
    }
}

// A remainder is dropped: 10 columns shrunk by 3 give 3, and column 9 is never read.
Image Image::shrunk(int factor) const {
    Image small({size_.width / factor, size_.height / factor}, {});
    const float share = 1 / static_cast<float>(factor * factor);
    for (int y = 0; y < small.size_.height * factor; ++y) {
        for (int x = 0; x < small.size_.width * factor; ++x) small.at(x / factor, y / factor) += at(x, y) * share;
    }
    return small;
}

Result<> Image::write_png(const std::string& path) const {
    constexpr int CHANNELS = 3;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(CHANNELS * pixels_.size());
    for (const Colour& pixel : pixels_) {
        for (const float channel : {pixel.x, pixel.y, pixel.z}) bytes.push_back(srgb_byte(channel));
    }
    // The last argument is the length of a row in bytes, as the rows are packed without padding.
    // stb returns 0 on failure.
    if (stbi_write_png(path.c_str(), size_.width, size_.height, CHANNELS, bytes.data(), CHANNELS * size_.width) == 0) {
        return fail("can't write {}", path);
    }
    return {};
}

}  // namespace ithmoor::portrait
