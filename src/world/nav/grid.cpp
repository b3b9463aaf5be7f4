/*
 * Works out on demand which cells a body can stand in, and turns two positions into waypoints. No
 * cell's state is kept: patch_at derives a square of cells afresh from the map's bounds, its
 * obstacles and the ground-floor stairs, both for nearest_open and for the search. find_path moves
 * both ends to open cells, lets the search link them and has the cell centres straightened.
 */
#include "world/nav/grid.h"

#include <algorithm>
#include <limits>

#include "world/nav/search.h"
#include "world/nav/straighten.h"

namespace ithmoor::world::nav {
namespace {

constexpr std::int64_t MOST_CELLS = std::int64_t{1} << 26;

/// How many cells an end of a route may be moved to find an open one.
constexpr std::int32_t SNAP_REACH = 4;
// The window of nearest_open is 2 * 4 + 1 = 9 cells wide, and its offsets 0 to 8 must stay inside
// one patch.
static_assert(2 * SNAP_REACH < PATCH_SIDE);

// Rounds up, so that a partial cell at the far edge counts: 120 cm gives (120 + 49) / 50 = 3. An
// empty or inverted span gives no positive count.
std::int64_t cells_across(std::int64_t min, std::int64_t max) { return (max - min + CELL_CM - 1) / CELL_CM; }

std::int64_t squared_distance(Pos a, Pos b) {
    const std::int64_t dx = std::int64_t{a.x} - b.x;
    const std::int64_t dy = std::int64_t{a.y} - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

NavGrid::NavGrid(const IndexedLayout& map) : NavGrid(map, map.layout().bounds) {}

NavGrid NavGrid::within(const IndexedLayout& map, const Rect& area) {
    return {map, intersection(area, map.layout().bounds)};
}

NavGrid::NavGrid(const IndexedLayout& map, const Rect& area) : map_(&map), origin_{area.min_x, area.min_y} {
    const std::int64_t cols = cells_across(area.min_x, area.max_x);
    const std::int64_t rows = cells_across(area.min_y, area.max_y);
    // Both counts then stay 0, so holds refuses every cell and no route starts. An area off the
    // map ends here too.
    if (cols <= 0 || rows <= 0 || cols * rows > MOST_CELLS) return;
    cols_ = static_cast<std::int32_t>(cols);
    rows_ = static_cast<std::int32_t>(rows);

    for (const protocol::Stair& stair : map.layout().stairs) {
        if (stair.level == 0) flights_.push_back(stair.rect);
    }
}

std::optional<std::vector<Pos>> NavGrid::find_path(Pos from, Pos to) const {
    const std::optional<Cell> start = nearest_open(from);
    const std::optional<Cell> goal = nearest_open(to);
    if (!start || !goal) return std::nullopt;
    const std::optional<std::vector<Cell>> cells = shortest_path(*this, *start, *goal);
    if (!cells) return std::nullopt;

    std::vector<Pos> path(cells->size());
    std::transform(cells->begin(), cells->end(), path.begin(), [this](Cell cell) { return centre_of(cell); });
    // Takes the ends as they were asked for, not the cells they were moved to. The path has at
    // least one centre, even when start and goal are the same cell.
    return straighten(*map_, flights_, from, path, to);
}

std::optional<Cell> NavGrid::nearest_open(Pos point) const {
    const Cell home = cell_at(point);
    if (!holds(home)) return std::nullopt;
    const Cell corner{home.col - SNAP_REACH, home.row - SNAP_REACH};
    const Patch open = patch_at(corner);

    std::optional<Cell> nearest;
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (std::int32_t row = 0; row <= 2 * SNAP_REACH; ++row) {
        for (std::int32_t col = 0; col <= 2 * SNAP_REACH; ++col) {
            if (!open[row][col]) continue;
            const Cell cell{corner.col + col, corner.row + row};
            const std::int64_t distance = squared_distance(centre_of(cell), point);
            // A tie goes to the lower row, then the lower column. A point 50 cm from the origin is
            // in column 1, but the centres at 25 and 75 are equally near, so column 0 wins if
            // open.
            if (distance < least) {
                nearest = cell;
                least = distance;
            }
        }
    }
    return nearest;
}

Patch NavGrid::patch_at(Cell corner) const {
    const Cell first{std::max(corner.col, 0), std::max(corner.row, 0)};
    const Cell last{std::min(corner.col + PATCH_SIDE, cols_) - 1, std::min(corner.row + PATCH_SIDE, rows_) - 1};
    Patch open{};
    const auto for_cells_in = [&](const Rect& rect, auto update) {
        const Cell min = cell_at({rect.min_x, rect.min_y});
        const Cell max = cell_at({rect.max_x, rect.max_y});
        for (std::int32_t row = std::max(min.row, first.row); row <= std::min(max.row, last.row); ++row) {
            for (std::int32_t col = std::max(min.col, first.col); col <= std::min(max.col, last.col); ++col) {
                update(open[row - corner.row][col - corner.col], centre_of({col, row}));
            }
        }
    };
    const auto close_round = [&](const Rect& rect) {
        for_cells_in(grown(rect, CLEARANCE_CM), [&](bool& cell, Pos centre) { cell = cell && !crowds(rect, centre); });
    };

    const Rect bounds = map_->layout().bounds;
    // Has to run before the obstacles and flights: it assigns each cell, while they can only close
    // one. Cells off the grid are not visited and stay closed.
    for_cells_in(bounds, [&](bool& cell, Pos centre) { cell = fits_in(bounds, centre); });

    const Rect within_reach = grown(spanning(centre_of(first), centre_of(last)), CLEARANCE_CM);
    map_->for_each_obstacle(within_reach, [&](const protocol::Obstacle& obstacle) { close_round(obstacle.rect); });
    for (const Rect& flight : flights_) {
        if (touch(flight, within_reach)) close_round(flight);
    }
    return open;
}

bool NavGrid::holds(Cell cell) const { return cell.col >= 0 && cell.col < cols_ && cell.row >= 0 && cell.row < rows_; }

Cell NavGrid::cell_at(Pos point) const {
    const auto along = [](std::int64_t at, std::int64_t origin) {
        // Must round down, not toward zero: 10 cm before the origin is cell -1, off the grid, and
        // not cell 0.
        return static_cast<std::int32_t>(floor_div(at - origin, CELL_CM));
    };
    return {along(point.x, origin_.x), along(point.y, origin_.y)};
}

Pos NavGrid::centre_of(Cell cell) const {
    // A centre past the end of the plane stops there, where no body fits.
    const auto along = [](std::int64_t index, std::int64_t origin) {
        return saturate<std::int32_t>(origin + index * CELL_CM + CELL_CM / 2);
    };
    return {along(cell.col, origin_.x), along(cell.row, origin_.y)};
}

}  // namespace ithmoor::world::nav
