/*
 * Builds a field of hills and presses it flat near the map's edges and round the places that need
 * level ground. The constructor gathers the flat zones once and indexes how far each one reaches.
 * A lookup then multiplies the full height by the smallest share that the edge or a nearby zone
 * leaves. The grid of triangles and the slopes are both worked out from this smooth field.
 */
#include "world/terrain.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/smoothstep.h"

namespace ithmoor::world::terrain {
namespace {

using protocol::ObstacleKind;

constexpr std::string_view HILLY_MAP = "brindlecross";
constexpr Rect WALLED_TOWN{-11'400, -8900, 11'400, 8900};

constexpr double EDGE_FADE_M = 48;
constexpr double GRID_M = 4;

/// About 80 m, which is how far across a zone's effect usually is.
constexpr int BUCKET_BITS = 13;

/// A bell-shaped hill, in metres.
struct Hill {
    double height = 0;
    double x = 0;
    double z = 0;
    double spread_x = 0;
    double spread_z = 0;
};

constexpr Hill HILLS[] = {
    {.height = 8, .x = -220, .z = -90, .spread_x = 48, .spread_z = 45},
    {.height = 10, .x = -260, .z = 85, .spread_x = 65, .spread_z = 60},
    {.height = 16, .x = -70, .z = -365, .spread_x = 150, .spread_z = 185},
};

double metres(std::int32_t centimetres) { return centimetres / 100.0; }

double full_height(double x, double z) {
    double hills = 0;
    for (const Hill& hill : HILLS) {
        const double off_x = (x - hill.x) / hill.spread_x;
        const double off_z = (z - hill.z) / hill.spread_z;
        // One spread away from its centre a hill keeps 1/e of its height: the first, 8 m high,
        // adds about 2.9 m at x = -172, z = -90.
        hills += hill.height * std::exp(-(off_x * off_x) - off_z * off_z);
    }
    const double waves =
        4 + 2 * std::sin(z / 61 - x / 130) + 2.6 * std::sin(z / 160 + x / 77) + 1.2 * std::cos((x + z) / 37);
    // The waves alone can sink to 4 - 2 - 2.6 - 1.2 = -1.8 m, so they are cut off at 0 to keep the
    // ground from going below it.
    return hills + std::max(waves, 0.0);
}

bool needs_flat_ground(const protocol::Landmark& landmark) {
    return landmark.height > 0 || landmark.name.starts_with("bridge") || landmark.name == "orrens_ring";
}

}  // namespace

Terrain::Terrain(const protocol::MapLayout& layout) {
    // On any other map the terrain stays disabled, and lookups return 0 without using the zones.
    if (layout.name != HILLY_MAP) return;
    zones_ = flat_zones(layout);
    bounds_ = layout.bounds;
    enabled_ = true;

    // Beyond its outer distance a zone takes nothing from the hills, so a lookup need not see it
    // there. An outer distance of 28 m grows the rectangle by 2801 cm.
    std::vector<Rect> reaches;
    reaches.reserve(zones_.size());
    // The centimetre to spare covers the rounding of the point that is looked up.
    for (const Zone& zone : zones_) reaches.push_back(grown(zone.rect, round_half_up<int>(zone.outer * 100) + 1));
    // The reaches keep the order of zones_, so the index that a query hands out also picks the
    // zone.
    zone_reaches_ = RectIndex(reaches, BUCKET_BITS);
}

std::vector<Terrain::Zone> Terrain::flat_zones(const protocol::MapLayout& layout) {
    std::vector<Zone> zones{{.rect = WALLED_TOWN, .inner = 2, .outer = 48}};
    for (const protocol::Landmark& landmark : layout.landmarks) {
        if (needs_flat_ground(landmark)) zones.push_back({.rect = landmark.rect, .inner = 4, .outer = 28});
    }
    for (const protocol::Obstacle& water : layout.obstacles) {
        if (water.kind == ObstacleKind::Water) zones.push_back({.rect = water.rect, .inner = 8, .outer = 30});
    }

    // Holds the town, landmark and water zones only. Wall zones added below are not in it, so one
    // wall never makes another redundant.
    const RectIndex zones_before_walls = RectIndex::of(zones, BUCKET_BITS);
    for (const protocol::Obstacle& wall : layout.obstacles) {
        if (wall.kind != ObstacleKind::Wall) continue;
        const auto encloses_wall = [&](std::size_t zone) { return encloses(zones[zone].rect, wall.rect); };
        const Pos corner{wall.rect.min_x, wall.rect.min_y};
        // A zone that encloses the wall also holds its corner, so looking up that one point finds
        // every candidate.
        if (!zones_before_walls.any_touching(spanning(corner, corner), encloses_wall)) {
            zones.push_back({.rect = wall.rect, .inner = 4, .outer = 28});
        }
    }
    // Erasing shifts the later zones, so it has to wait until the index above is no longer used.
    std::erase_if(zones, [](const Zone& zone) { return zone.rect.is_inverted(); });
    return zones;
}

double Terrain::Zone::hill_share(double x, double z) const {
    // The distance along one axis, 0 between the two sides. The town's east side is at 114 m, so x
    // = 124 gives 10.
    const double off_x = std::max({metres(rect.min_x) - x, x - metres(rect.max_x), 0.0});
    const double off_z = std::max({metres(rect.min_y) - z, z - metres(rect.max_y), 0.0});
    // A point 25 m from the town is halfway between its 2 m and 48 m, so half of the hills' height
    // is left.
    return smoothstep(inner, outer, std::hypot(off_x, off_z));
}

double Terrain::hill_share(double x, double z) const {
    // Negative outside the map, where no hills are left. At 24 m inside the edge, half of the
    // fade, the share is a half.
    const double to_edge = std::min(
        {x - metres(bounds_.min_x), metres(bounds_.max_x) - x, z - metres(bounds_.min_y), metres(bounds_.max_y) - z});
    double share = smoothstep(to_edge / EDGE_FADE_M);

    const Pos point{round_toward_zero<std::int32_t>(x * 100), round_toward_zero<std::int32_t>(z * 100)};
    // The predicate is run for its effect on share. It takes the minimum, so overlapping zones do
    // not flatten the ground twice over, and it ends the search once nothing is left to lower.
    const bool levelled = zone_reaches_.any_touching(spanning(point, point), [&](std::size_t zone) {
        share = std::min(share, zones_[zone].hill_share(x, z));
        return share <= 0;
    });
    return levelled ? 0 : share;
}

double Terrain::raw(double x, double z) const {
    if (!enabled_ || !std::isfinite(x) || !std::isfinite(z)) return 0;
    const double share = hill_share(x, z);
    return share > 0 ? full_height(x, z) * share : 0;
}

double Terrain::height(double x, double z) const {
    if (!enabled_ || !std::isfinite(x) || !std::isfinite(z)) return 0;
    // Rounding down, not toward zero, keeps negative coordinates in the right square: x = -1 lies
    // in the one from -4 to 0, 0.75 of the way east.
    const double west = std::floor(x / GRID_M) * GRID_M;
    const double north = std::floor(z / GRID_M) * GRID_M;
    const double eastward = (x - west) / GRID_M;
    const double southward = (z - north) / GRID_M;

    // Each square is cut along the diagonal between these two corners.
    const double north_east = raw(west + GRID_M, north);
    const double south_west = raw(west, north + GRID_M);
    // The north-west triangle. On the diagonal both formulas give the same height, such as the
    // mean of the two shared corners at its middle, so the triangles meet without a step.
    if (eastward + southward <= 1) {
        const double north_west = raw(west, north);
        return north_west + eastward * (north_east - north_west) + southward * (south_west - north_west);
    }
    const double south_east = raw(west + GRID_M, north + GRID_M);
    return south_east + (1 - eastward) * (south_west - south_east) + (1 - southward) * (north_east - south_east);
}

Sample Terrain::sample(double x, double z) const {
    // Each slope is taken between two points 1 m apart, so the difference needs no division.
    return {.height = height(x, z),
            .slope_x = raw(x + 0.5, z) - raw(x - 0.5, z),
            .slope_z = raw(x, z + 0.5) - raw(x, z - 0.5)};
}

}  // namespace ithmoor::world::terrain
