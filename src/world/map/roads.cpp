/*
 * Turns a line of points into axis-aligned paving and finds where such a line meets a given x.
 * Paving converts each pair of neighbouring points to centimetres and handles it as a stretch of
 * its own, while the crossing stays in metres.
 */
#include "world/map/roads.h"

#include <algorithm>
#include <cstdlib>

namespace ithmoor::world::map {
namespace {

/// So many shares of a distance, rounded toward zero.
Cm share(Cm distance, int numerator, int denominator) {
    // The product is formed in 64 bits, since a long distance times a piece number could overflow
    // 32.
    return static_cast<Cm>(std::int64_t{distance} * numerator / denominator);
}

void add_stretch(std::vector<Rect>& pieces, Pos from, Pos to, double width) {
    const Cm step = to_cm(width);
    const Cm half_width = to_cm(width * 0.5);
    const Cm dx = to.x - from.x;
    const Cm dy = to.y - from.y;
    const bool along_y = std::abs(dx) < std::abs(dy);
    const Cm length = along_y ? dy : dx;
    const Cm drift = along_y ? dx : dy;

    // Rounds up, so no step is wider than the road: a drift of 1000 at width 400 gives 3 pieces.
    // Without drift the count would be 0, hence the minimum of 1.
    const int count = std::max((std::abs(drift) + step - 1) / step, 1);
    for (int piece = 0; piece < count; ++piece) {
        const Cm start = share(length, piece, count);
        const Cm end = share(length, piece + 1, count);
        // Takes the drift at the middle of the piece: 166, 500 and 833 for those three.
        const Cm aside = share(drift, 2 * piece + 1, 2 * count);
        const auto at = [&](Cm along) {
            return along_y ? Pos{from.x + aside, from.y + along} : Pos{from.x + along, from.y + aside};
        };
        pieces.push_back(grown(spanning(at(start), at(end)), half_width));
    }
}

}  // namespace

std::vector<Rect> road_pieces(std::span<const MetrePoint> points, double width) {
    std::vector<Rect> pieces;
    // Fewer than two points make no stretch, and the result is empty.
    for (std::size_t index = 1; index < points.size(); ++index) {
        add_stretch(pieces, to_cm(points[index - 1]), to_cm(points[index]), width);
    }
    return pieces;
}

std::optional<double> road_crossing(std::span<const MetrePoint> points, double x) {
    for (std::size_t index = 1; index < points.size(); ++index) {
        const MetrePoint from = points[index - 1];
        const MetrePoint to = points[index];
        if ((from.x - x) * (to.x - x) <= 0) return from.y + (x - from.x) * (to.y - from.y) / (to.x - from.x);
    }
    return std::nullopt;
}

}  // namespace ithmoor::world::map
