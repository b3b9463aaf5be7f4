/*
 * Draws a figure in software, without perspective. Each triangle is projected to pixels, dropped
 * if it faces away, and filled pixel by pixel against a depth buffer that the body and its ink
 * share. Lighting is worked out per pixel in the camera's space, so the lamp stays put as the view
 * turns. Everything is drawn SUPERSAMPLING times too large and shrunk last.
 */
#include "portrait/render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "base/numeric.h"
#include "base/smoothstep.h"
#include "toon/math/transform.h"

namespace ithmoor::portrait {
namespace {

using toon::V3;

constexpr toon::Srgb GROUND{0x9AA4AA};
constexpr toon::Srgb INK{0x211813};

/// The outline's width in metres, for each metre of the view's height, and its bounds.
constexpr float INK_SHARE = 0.003f;
constexpr float THINNEST_INK = 0.002f;
// A view 1 m high gets 0.003; one of 0.5 m is raised from 0.0015 to 0.002, and one of 3 m is cut
// from 0.009 to 0.007.
constexpr float THICKEST_INK = 0.007f;

/// `normal` is in the camera's space, in which the lamp is up and to the left.
Colour lit(Colour albedo, V3 normal) {
    constexpr Colour SHADE{0.46f, 0.46f, 0.56f};
    constexpr Colour LAMP{0.46f, 0.44f, 0.32f};
    const float facing = dot(normalised(normal), {-0.45f, 0.55f, 0.7f});
    // The narrow smoothstep makes two flat tones with a short blend between them. The last term
    // adds a slight gradient within each, and darkens what faces away, where facing is negative.
    return albedo * (SHADE + LAMP * smoothstep(0.15f, 0.3f, facing) + V3::all(0.16f * facing));
}

struct Vertex {
    V3 pixel;  ///< z grows towards the camera.
    V3 normal;
    Colour colour;
};

/// Twice the area of a triangle on the screen; positive if it goes clockwise.
float clockwise_area(V3 a, V3 b, V3 c) { return toon::area_vector(a, b, c).z; }

class Rasteriser {
public:
    // Depths start at minus infinity so that the first surface on a pixel always shows. The scale
    // comes from the height alone, so a wider picture only shows more at the sides. The half turn
    // brings the figure's front, at -z, round to the camera.
    Rasteriser(const View& view, Size size)
        : image_(size, BACKDROP),
          depths_(size.width * size.height, -std::numeric_limits<float>::infinity()),
          centre_(view.centre),
          turn_(toon::M3::about_x(view.elevation) * toon::M3::about_y(toon::PI + view.azimuth)),
          pixels_per_metre_(static_cast<float>(size.height) / view.height) {}

    // Marks the height of the figure's origin. It writes no depth, so it must come before the
    // body, which it would otherwise paint over.
    void draw_ground() {
        image_.fill(0, round_half_away<int>(project({}).y), {image_.size().width, SUPERSAMPLING}, GROUND);
    }

    void draw_body(const toon::Buf& body) {
        for (std::size_t at = 0; at < toon::triangle_count(body.indices); ++at) {
            const auto vertex = [&](toon::Index index) {
                const toon::Rgba& colour = body.colours[index];
                return Vertex{
                    project(body.positions[index]), turn_ * body.normals[index], {colour.r, colour.g, colour.b}};
            };
            const auto [a, b, c] = toon::triangle_at(body.indices, at);
            draw(vertex(a), vertex(b), vertex(c));
        }
    }

    /// The far side of a slightly larger copy of the body shows only round its edges.
    void draw_ink(const toon::Buf& ink, float width) {
        const Colour colour = INK;
        for (std::size_t at = 0; at < toon::triangle_count(ink.indices); ++at) {
            const auto vertex = [&](toon::Index index) {
                // The red channel scales the outline at each vertex, and 0 adds no width. A normal
                // of zero, as skinning leaves on a bone scaled to nothing, adds none either.
                const V3 pushed = ink.positions[index] + ink.normals[index] * (width * ink.colours[index].r);
                return Vertex{.pixel = project(pushed), .colour = colour};
            };
            const auto [a, b, c] = toon::triangle_at(ink.indices, at);
            // Swapping b and c reverses the winding, so draw drops the triangles that face the
            // camera and keeps the far ones.
            draw(vertex(a), vertex(c), vertex(b));
        }
    }

    [[nodiscard]] const Image& image() const { return image_; }

private:
    // Rows count downwards, hence the minus for y. At 300 pixels per metre and a height of 600, a
    // point 0.5 m above the centre lands on row 150.
    [[nodiscard]] V3 project(V3 position) const {
        const V3 seen = turn_ * (position - centre_) * pixels_per_metre_;
        const auto [width, height] = image_.size();
        return {static_cast<float>(width) / 2 + seen.x, static_cast<float>(height) / 2 - seen.y, seen.z};
    }

    void draw(const Vertex& a, const Vertex& b, const Vertex& c) {
        const float area = clockwise_area(a.pixel, b.pixel, c.pixel);
        // Written this way round, the test also drops NaN, along with triangles seen from behind
        // or edge-on, and keeps the division by area from being by zero.
        if (!(area > 0)) return;
        const auto [width, height] = image_.size();
        const auto [left, right] = pixel_range(a.pixel.x, b.pixel.x, c.pixel.x, width);
        const auto [top, bottom] = pixel_range(a.pixel.y, b.pixel.y, c.pixel.y, height);
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const V3 point{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0};
                // Each share is the part of the area opposite its corner; they add up to one, and
                // a negative one means the point is outside. A zero counts as inside, so
                // neighbours leave no gap along a common edge.
                const V3 shares = V3{clockwise_area(point, b.pixel, c.pixel), clockwise_area(point, c.pixel, a.pixel),
                                     clockwise_area(point, a.pixel, b.pixel)} /
                                  area;
                if (shares.x < 0 || shares.y < 0 || shares.z < 0) continue;
                const auto blend = [&](V3 Vertex::*field) {
                    return a.*field * shares.x + b.*field * shares.y + c.*field * shares.z;
                };
                float& nearest = depths_[y * width + x];
                const float depth = blend(&Vertex::pixel).z;
                // On equal depth the earlier triangle stays, so the body wins over ink drawn at
                // the same place.
                if (depth <= nearest) continue;
                nearest = depth;
                image_.at(x, y) = lit(blend(&Vertex::colour), blend(&Vertex::normal));
            }
        }
    }

    // For a triangle wholly off the picture the range comes out empty: x from 120 to 130 in a
    // width of 100 gives 120 to 99, and the loop never runs.
    static std::array<int, 2> pixel_range(float a, float b, float c, int pixels) {
        return {std::max(round_toward_zero<int>(std::min({a, b, c})), 0),
                std::min(round_toward_zero<int>(std::max({a, b, c})), pixels - 1)};
    }

    Image image_;
    std::vector<float> depths_;
    V3 centre_;
    toon::M3 turn_;
    float pixels_per_metre_;
};

}  // namespace

Image render(const toon::Surfaces& figure, const View& view, Size size) {
    Rasteriser rasteriser(view, size * SUPERSAMPLING);
    rasteriser.draw_ground();
    rasteriser.draw_body(figure.body);
    rasteriser.draw_ink(figure.ink, std::clamp(INK_SHARE * view.height, THINNEST_INK, THICKEST_INK));
    return rasteriser.image().shrunk(SUPERSAMPLING);
}

}  // namespace ithmoor::portrait
