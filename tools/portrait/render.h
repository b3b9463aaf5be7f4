#pragma once

#include "portrait/image.h"
#include "toon/math/scalar.h"
#include "toon/mesh/buf.h"

namespace ithmoor::portrait {

// Where the camera stands, as an azimuth round the figure.
inline constexpr float FRONT = 0;
inline constexpr float THREE_QUARTER = 0.6f;
inline constexpr float SIDE = toon::PI / 2;  ///< At the figure's right.
inline constexpr float BACK = toon::PI;

/// A camera without perspective. By default it shows a standing figure whole.
struct View {
    float azimuth = FRONT;
    float elevation = 0;          ///< Positive looks down on the figure.
    toon::V3 centre{0, 1.0f, 0};  ///< What is in the middle of the picture.
    float height = 2.2f;          ///< Metres from the bottom of the picture to its top.

    [[nodiscard]] constexpr View from(float new_azimuth, float new_elevation = 0) const {
        return {new_azimuth, new_elevation, centre, height};
    }
};

inline constexpr toon::Srgb BACKDROP{0xDDE3E6};

/// Draws a figure over a ground line, much as the game does: lit in flat bands, with its ink shell as an outline. Back
/// faces are culled, so whatever is inside out goes missing. Of the buffers only positions, normals, colours and
/// indices are read.
[[nodiscard]] Image render(const toon::Surfaces& figure, const View& view, Size size);

}  // namespace ithmoor::portrait
