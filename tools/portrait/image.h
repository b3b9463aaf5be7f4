#pragma once

#include <string>
#include <vector>

#include "base/result.h"
#include "toon/math/colour.h"

namespace ithmoor::portrait {

using toon::Colour;

/// Pictures are drawn this many times too large each way and then shrunk, which smooths their edges.
inline constexpr int SUPERSAMPLING = 3;

struct Size {
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr Size operator*(int factor) const { return {width * factor, height * factor}; }
};

/// Pixels in linear light, counted from the top left.
class Image {
public:
    Image(Size size, Colour background);

    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] Colour& at(int x, int y) { return pixels_[y * size_.width + x]; }
    [[nodiscard]] Colour at(int x, int y) const { return pixels_[y * size_.width + x]; }

    // Both leave out what falls beyond the edges.
    void fill(int left, int top, Size size, Colour colour);
    void paste(int left, int top, const Image& other);

    /// Each square of `factor` pixels each way, averaged into one.
    [[nodiscard]] Image shrunk(int factor) const;

    [[nodiscard]] Result<> write_png(const std::string& path) const;

private:
    Size size_;
    std::vector<Colour> pixels_;
};

}  // namespace ithmoor::portrait
