#include "world/map/solid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

// Many edges fall on half a centimetre, where the last bit decides the rounding. The server cuts the same rectangles,
// so the order of the arithmetic in this file is part of the maps.

namespace ithmoor::world::map {
namespace solid {
namespace {

constexpr double QUARTER_TURN = std::numbers::pi / 2;

/// Half a degree: a box that is tilted less stays one rectangle.
constexpr double SQUARE_TOLERANCE = 0.0087;

Point transposed(Point point) { return {point.y, point.x}; }

Rect rounded(Point min, Point max) {
    return {round_half_away<Cm>(min.x), round_half_away<Cm>(min.y), round_half_away<Cm>(max.x),
            round_half_away<Cm>(max.y)};
}

/// A convex four-sided outline, to be cut into bands of x.
class Outline {
public:
    explicit Outline(const std::array<Point, 4>& corners) : corners_(corners) {}

    /// The x of the corners, ascending, without those that nearly repeat one.
    [[nodiscard]] std::vector<double> breaks() const {
        constexpr double LEAST_GAP = 0.5;
        std::array<double, 4> all{corners_[0].x, corners_[1].x, corners_[2].x, corners_[3].x};
        std::sort(all.begin(), all.end());
        std::vector<double> kept;
        for (const double x : all) {
            if (kept.empty() || x - kept.back() >= LEAST_GAP) kept.push_back(x);
        }
        return kept;
    }

    /// The slope of the steepest edge above or below x.
    [[nodiscard]] double steepness_at(double x) const {
        double steepness = 0.01;
        for_edges_over(x, [&](Point, Point run) { steepness = std::max(steepness, std::abs(run.y / run.x)); });
        return steepness;
    }

    struct Extent {
        double min = std::numeric_limits<double>::max();
        double max = std::numeric_limits<double>::lowest();
    };

    /// The range of y that the outline covers at x.
    [[nodiscard]] Extent extent_at(double x) const {
        Extent extent;
        for_edges_over(x, [&](Point start, Point run) {
            const double y = (x - start.x) * run.y / run.x + start.y;
            extent = {std::min(extent.min, y), std::max(extent.max, y)};
        });
        return extent;
    }

private:
    template <class Visit>
    void for_edges_over(double x, Visit visit) const {
        for (std::size_t index = 0; index < corners_.size(); ++index) {
            const Point start = corners_[index];
            const Point end = corners_[(index + 1) % corners_.size()];
            const Point run = end - start;
            if ((start.x - x) * (end.x - x) <= 0 && std::abs(run.x) > 1e-9) visit(start, run);
        }
    }

    std::array<Point, 4> corners_;
};

/// Bands of x that cover an outline, narrow enough for their staircase to keep close to its edges.
std::vector<Rect> bands_of(const Outline& outline) {
    constexpr double STAIR_RISE = 16;
    constexpr double NARROWEST = 4;
    constexpr double WIDEST = 200;
    constexpr double THINNEST = 1;

    std::vector<Rect> bands;
    const std::vector<double> breaks = outline.breaks();
    for (std::size_t index = 1; index < breaks.size(); ++index) {
        const double from = breaks[index - 1];
        const double to = breaks[index];
        const double step = std::clamp(STAIR_RISE / outline.steepness_at((from + to) * 0.5), NARROWEST, WIDEST);
        const int count = std::max(round_toward_zero<int>(std::ceil((to - from) / step)), 1);
        const double width = (to - from) / count;
        for (int band = 0; band < count; ++band) {
            const double low = band * width + from;
            const double high = (band + 1) * width + from;
            const Outline::Extent extent = outline.extent_at((low + high) * 0.5);
            if (extent.max - extent.min >= THINNEST) bands.push_back(rounded({low, extent.min}, {high, extent.max}));
        }
    }
    return bands;
}

/// Collects the solids of the parts of one object.
class Placement {
public:
    Placement(Point origin, double angle)
        : origin_(origin),
          sin_(std::sin(angle)),
          cos_(std::cos(angle)),
          quarters_(round_half_away<std::int64_t>(angle / QUARTER_TURN)),
          is_square_(std::abs(angle - static_cast<double>(quarters_) * QUARTER_TURN) < SQUARE_TOLERANCE) {}

    void add(const Part& part) {
        const Point centre{origin_.x + part.dx * cos_ + part.dz * sin_, origin_.y + part.dz * cos_ - part.dx * sin_};
        if (part.shape == Shape::Disc) {
            add_disc(part, centre);
        } else if (is_square_) {
            add_square_box(part, centre);
        } else {
            add_tilted_box(part, centre);
        }
    }

    [[nodiscard]] std::vector<Solid> finish() && { return std::move(solids_); }

private:
    void add_square_box(const Part& part, Point centre) {
        Point half{part.w * 0.5, part.d * 0.5};
        if (quarters_ % 2 != 0) half = transposed(half);
        solids_.push_back({rounded(centre - half, centre + half), part.height});
    }

    void add_tilted_box(const Part& part, Point centre) {
        const Point half_x{cos_ * part.w * 0.5, -sin_ * part.w * 0.5};
        const Point half_z{sin_ * part.d * 0.5, cos_ * part.d * 0.5};
        std::array corners{centre - half_x - half_z, centre + half_x - half_z, centre + half_x + half_z,
                           centre - half_x + half_z};

        // The cuts go across the long axis. A box that lies along y is cut with x and y exchanged.
        const Point long_axis = part.d > part.w ? half_z : half_x;
        const bool along_y = std::abs(long_axis.x) < std::abs(long_axis.y);
        if (along_y) {
            for (Point& corner : corners) corner = transposed(corner);
        }
        for (const Rect& band : bands_of(Outline{corners})) {
            solids_.push_back({along_y ? Rect{band.min_y, band.min_x, band.max_y, band.max_x} : band, part.height});
        }
    }

    void add_disc(const Part& part, Point centre) {
        constexpr Cm LARGEST_AS_SQUARE = 80;
        constexpr double SQUARE_SHARE = 0.82;
        constexpr double STRIP_DEPTH = 40;
        constexpr double CORNER_REACH = 1.06;  // How far a strip's corners may stick out, as a share of the radius.

        if (part.w <= LARGEST_AS_SQUARE) {
            const double half = part.w * SQUARE_SHARE * 0.5;
            solids_.push_back({rounded(centre - Point{half, half}, centre + Point{half, half}), part.height});
            return;
        }
        const int count = std::max(round_toward_zero<int>(std::ceil(part.w / STRIP_DEPTH)), 3);
        const double depth = static_cast<double>(part.w) / count;
        const double radius = part.w * 0.5;
        for (int strip = 0; strip < count; ++strip) {
            const double north = strip * depth - radius;
            const double south = (strip + 1) * depth - radius;
            const double half = std::min(half_chord(radius, (north + south) * 0.5),
                                         half_chord(CORNER_REACH * radius, std::max(std::abs(north), std::abs(south))));
            if (half <= 1) continue;
            solids_.push_back({rounded(centre + Point{-half, north}, centre + Point{half, south}), part.height});
        }
    }

    static double half_chord(double radius, double distance) {
        return std::sqrt(std::max(radius * radius - distance * distance, 0.0));
    }

    Point origin_;
    double sin_;
    double cos_;
    std::int64_t quarters_;
    bool is_square_;
    std::vector<Solid> solids_;
};

}  // namespace

std::vector<Solid> place(Parts parts, double x, double y, double angle) {
    Placement placement{{x, y}, angle};
    for (const Part& part : parts) placement.add(part);
    return std::move(placement).finish();
}

}  // namespace solid

std::vector<Solid> prop_solids(const Prop& prop) {
    return solid::place(solid::prop_parts(prop.kind, prop.variant), prop.x, prop.y, prop.rot * -solid::QUARTER_TURN);
}

}  // namespace ithmoor::world::map
