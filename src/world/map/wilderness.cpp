/*
 * Scatters trees, herbs and boundary stones over open land, and computes regular rows and circles
 * of points. The random parts seed their own generator on every call and draw from it in a fixed
 * order, so the same input gives the same candidates. Candidates are then tested against roads and
 * obstacles, and those that pass become props in the builder. What is already in the builder
 * affects the result, so the order of calls matters.
 */
#include "world/map/wilderness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ithmoor::world::map {
namespace {

/// The chance in a hundred that a cell of a forest has a tree.
int tree_chance(const Rect& region, Cm cell_centre_x) {
    constexpr int AT_EAST_EDGE = 55;
    constexpr int GAIN_TO_WEST_EDGE = 35;
    const int metres_from_east = (region.max_x - cell_centre_x) / 100;
    // Multiplies before dividing, to keep the fraction in whole numbers: in a region 100 m wide, a
    // cell 25 m from the east edge gets 55 + 35 * 25 / 100 = 63. The region must be at least 1 m
    // wide, or this divides by zero.
    return AT_EAST_EDGE + GAIN_TO_WEST_EDGE * metres_from_east / (region.width() / 100);
}

/// Where the trees of a forest would stand on empty land.
std::vector<Pos> tree_candidates(const Forest& forest) {
    const Rect& region = forest.region;
    const Cm half_cell = forest.cell_size / 2;
    // Must be above zero, as it is the bound of a draw. A cell of 600 with a margin of 100 leaves
    // 400, so trees stand 100 to 499 from its west edge.
    const Cm jitter = forest.cell_size - 2 * forest.cell_margin;

    SplitMix64 random{forest.seed};
    std::vector<Pos> candidates;
    // A cell counts if its centre is inside the region. It may still stick out, hence the
    // `contains` test on the point itself.
    for (Cm north = region.min_y; north + half_cell < region.max_y; north += forest.cell_size) {
        for (Cm west = region.min_x; west + half_cell < region.max_x; west += forest.cell_size) {
            const Cm x = west + forest.cell_margin + draw_below(random, jitter);
            const Cm y = north + forest.cell_margin + draw_below(random, jitter);
            // Drawn even if the point will be rejected. Every cell uses three draws, so one cell's
            // outcome never moves the trees of the next.
            const bool grows = draw_below(random, 100) < tree_chance(region, west + half_cell);
            if (grows && region.contains({x, y})) candidates.push_back({x, y});
        }
    }
    return candidates;
}

}  // namespace

void plant_forest(Builder& builder, const Forest& forest) {
    constexpr Cm VERGE = 400;
    constexpr Cm CLEARANCE = 300;

    // Taken before the first tree, so the trees do not avoid one another.
    std::vector<Rect> standing;
    for (const Obstacle& obstacle : builder.layout().obstacles) {
        if (overlap(obstacle.rect, forest.region)) standing.push_back(obstacle.rect);
    }

    for (const Pos tree : tree_candidates(forest)) {
        const auto clears = [&](const Rect& clearing) { return grown(clearing, VERGE).contains(tree); };
        const auto crowds = [&](const Rect& obstacle) { return obstacle.overlaps_circle(tree.x, tree.y, CLEARANCE); };
        if (builder.near_road(tree, VERGE) || std::ranges::any_of(forest.clearings, clears)) continue;
        if (std::ranges::none_of(standing, crowds)) builder.prop(PropKind::Tree, {tree.x, tree.y});
    }
}

void sow_herbs(Builder& builder, const Rect& region, int attempts, std::uint64_t seed) {
    constexpr Cm VERGE = 300;
    constexpr Cm CLEARANCE = 200;

    // A rejected point is not replaced, so `attempts` is an upper limit on the patches. Width and
    // depth must be above zero to serve as bounds.
    SplitMix64 random{seed};
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const Cm x = region.min_x + draw_below(random, region.width());
        const Cm y = region.min_y + draw_below(random, region.depth());
        if (builder.near_road({x, y}, VERGE) || builder.near_obstacle({x, y}, CLEARANCE)) continue;
        builder.prop(PropKind::HerbPatch, {x, y});
    }
}

std::vector<Pos> perimeter_points(const Rect& rect, Cm spacing) {
    std::vector<Pos> points;
    // `spacing` must be positive, or the loop does not end.
    for (Cm x = rect.min_x; x <= rect.max_x; x += spacing) {
        points.push_back({x, rect.min_y});
        points.push_back({x, rect.max_y});
    }
    // Starts one step in and stops before the south edge, so no corner comes twice. A square of
    // 8000 with a spacing of 4000 gives six points above and two here.
    for (Cm y = rect.min_y + spacing; y < rect.max_y; y += spacing) {
        points.push_back({rect.min_x, y});
        points.push_back({rect.max_x, y});
    }
    return points;
}

void mark_commons(Builder& builder, const Rect& commons, const Rect& opening) {
    constexpr Cm SPACING = 4000;
    constexpr Cm CLEARANCE = 500;

    for (const Pos point : perimeter_points(commons, SPACING)) {
        if (opening.contains(point)) continue;
        if (builder.near_road(point, CLEARANCE) || builder.near_obstacle(point, CLEARANCE)) continue;
        builder.prop(PropKind::BoundaryStone, {point.x, point.y});
    }
}

void mark_road(Builder& builder, Spot stone, Spot post) {
    builder.prop(PropKind::BoundaryStone, stone);
    builder.prop(PropKind::Post, post);
}

Spot on_circle(MetrePoint centre, double radius, double angle) {
    // As y grows southward, a positive sine moves the point south: a quarter turn on a radius of 5
    // m round (10, 10) gives (1000, 1500).
    return {to_cm(centre.x + radius * std::cos(angle)), to_cm(centre.y + radius * std::sin(angle))};
}

std::vector<Spot> stone_circle(MetrePoint centre, double radius) {
    constexpr double DEGREE = std::numbers::pi / 180;
    std::vector<Spot> stones;
    // Stones stand at 15, 45 and so on up to 345 degrees, so each compass direction falls midway
    // between two.
    for (int degrees = 15; degrees < 360; degrees += 30) stones.push_back(on_circle(centre, radius, degrees * DEGREE));
    return stones;
}

}  // namespace ithmoor::world::map
