#include "world/nav/straighten.h"

#include <algorithm>
#include <cmath>

#include "world/reach.h"

namespace ithmoor::world::nav {
namespace {

constexpr double SAMPLE_SPACING_CM = 20;

/// A long segment is looked up in stretches of this many samples, so that only obstacles close to it come up.
constexpr std::int64_t STRETCH_SAMPLES = 32;

/// Evenly spaced points of a segment, numbered from 0 at its start to `last()` at its end.
class Samples {
public:
    Samples(Pos start, Pos end)
        : start_(start), dx_(std::int64_t{end.x} - start.x), dy_(std::int64_t{end.y} - start.y) {
        const double length = std::sqrt(static_cast<double>(Int128{dx_} * dx_ + Int128{dy_} * dy_));
        last_ = std::max<std::int64_t>(static_cast<std::int64_t>(std::ceil(length / SAMPLE_SPACING_CM)), 1);
    }

    [[nodiscard]] std::int64_t last() const { return last_; }

    [[nodiscard]] Pos operator[](std::int64_t index) const {
        return {static_cast<std::int32_t>(start_.x + floor_div(index * dx_, last_)),
                static_cast<std::int32_t>(start_.y + floor_div(index * dy_, last_))};
    }

    /// Whether `test` holds for any sample from `first` to `last`, both included.
    template <class Test>
    [[nodiscard]] bool any_of(std::int64_t first, std::int64_t last, Test test) const {
        for (std::int64_t index = first; index <= last; ++index) {
            if (test((*this)[index])) return true;
        }
        return false;
    }

private:
    Pos start_;
    std::int64_t dx_;
    std::int64_t dy_;
    std::int64_t last_ = 1;
};

bool has_floor_all_along(const IndexedLayout& map, Pos a, Pos b, const Samples& samples) {
    const Rect& bounds = map.layout().bounds;
    if (fits_in(bounds, a) && fits_in(bounds, b)) return true;
    return !samples.any_of(0, samples.last(), [&](Pos sample) { return !map.has_floor_for(sample); });
}

/// The positions in the path of its ends and of every cell where it changes direction.
std::vector<std::size_t> corners_of(std::span<const Pos> path) {
    const auto step_into = [path](std::size_t at) {
        return Pos{path[at].x - path[at - 1].x, path[at].y - path[at - 1].y};
    };
    std::vector<std::size_t> corners;
    for (std::size_t at = 0; at < path.size(); ++at) {
        if (at == 0 || at + 1 == path.size() || step_into(at) != step_into(at + 1)) corners.push_back(at);
    }
    return corners;
}

}  // namespace

bool segment_clear_through_doors(const IndexedLayout& map, Pos a, Pos b) {
    const Samples samples(a, b);
    if (!has_floor_all_along(map, a, b, samples)) return false;

    for (std::int64_t first = 0; first < samples.last(); first += STRETCH_SAMPLES) {
        const std::int64_t last = std::min(first + STRETCH_SAMPLES, samples.last());
        const auto in_the_way = [&](const protocol::Obstacle& obstacle) {
            return reach::crosses(a, b, obstacle.rect) ||
                   samples.any_of(first, last, [&](Pos sample) { return crowds(obstacle.rect, sample); });
        };
        if (map.any_obstacle(grown(spanning(samples[first], samples[last]), CLEARANCE_CM), in_the_way)) return false;
    }
    return true;
}

std::vector<Pos> straighten(const IndexedLayout& map, std::span<const Rect> flights, Pos from,
                            std::span<const Pos> path, Pos to) {
    Pos anchor = from;
    const auto in_sight = [&](Pos target) {
        const auto brushed = [&](const Rect& flight) {
            return reach::crosses(anchor, target, grown(flight, CLEARANCE_CM));
        };
        return segment_clear_through_doors(map, anchor, target) &&
               std::none_of(flights.begin(), flights.end(), brushed);
    };
    const std::vector<std::size_t> corners = corners_of(path);
    // With no corner in sight the route creeps on by one cell.
    const auto farthest_from = [&](std::size_t next) {
        for (auto corner = corners.rbegin(); corner != corners.rend() && *corner > next; ++corner) {
            if (in_sight(path[*corner])) return *corner;
        }
        return next;
    };

    std::vector<Pos> waypoints;
    for (std::size_t next = 0; next < path.size(); ++next) {
        next = farthest_from(next);
        anchor = path[next];
        waypoints.push_back(anchor);
    }
    if (to != anchor && in_sight(to)) waypoints.push_back(to);
    if (waypoints.front() == from) waypoints.erase(waypoints.begin());
    return waypoints;
}

}  // namespace ithmoor::world::nav
