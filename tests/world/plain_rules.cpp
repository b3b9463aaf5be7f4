/*
 * Answers questions about steps, floors and routes by testing a layout's rectangles one after
 * another. A step needs floor under the whole body where it ends, and no obstacle or shut door in
 * the way. A route takes three stages in a fixed order: a grid of open cells is laid over an area,
 * an A* search joins the start cell to the goal cell, and the chain of centres is cut down to few
 * waypoints. Routes ignore doors and go round obstacles of any height, while steps heed doors and
 * the given reach. Nothing is kept between calls.
 */
#include "world/plain_rules.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <tuple>

#include "world/floors.h"
#include "world/reach.h"

namespace ithmoor::world::plain {
namespace {

using protocol::MapLayout;

constexpr int RADIUS = 35;
constexpr int CELL = 50;
// Also the parent of the start cell, which ends the walk back along a path.
constexpr int NO_CELL = -1;

/// A reach from which nothing can be stepped onto.
constexpr int NO_REACH = 0;

bool overlaps(const Rect& rect, Pos point) { return rect.overlaps_circle(point.x, point.y, RADIUS); }

// A point inside the bounds but less than the radius from their edge is refused at once, without a
// look at the upper floors. Those lie outside the bounds, each as its building's rectangle moved
// by the floor's offset.
bool has_floor(const MapLayout& layout, Pos point) {
    if (layout.bounds.contains_circle(point.x, point.y, RADIUS)) return true;
    if (layout.bounds.contains(point)) return false;
    for (const protocol::Floor& floor : layout.floors) {
        const auto building = std::find_if(layout.landmarks.begin(), layout.landmarks.end(),
                                           [&](const auto& landmark) { return landmark.name == floor.building; });
        // A floor whose building is not among the landmarks offers no ground.
        if (building == layout.landmarks.end()) continue;
        const Rect area = floors::shifted(building->rect, floor.dx, floor.dy);
        // The first floor that holds the point decides alone, even when the body doesn't fit into
        // its room.
        if (area.contains(point)) return floors::room_of({area}).contains_circle(point.x, point.y, RADIUS);
    }
    return false;
}

// A height of 0 means that there is no top to step onto, so it blocks at any reach. Otherwise an
// obstacle as high as the reach lets the body up: with a reach of 50, a height of 50 is no
// hindrance and 60 is.
bool any_obstacle(const MapLayout& layout, int reach, auto test) {
    return std::any_of(layout.obstacles.begin(), layout.obstacles.end(), [&](const protocol::Obstacle& obstacle) {
        return (obstacle.height == 0 || obstacle.height > reach) && test(obstacle.rect);
    });
}

bool any_shut_door(const MapLayout& layout, auto test) {
    return std::any_of(layout.doors.begin(), layout.doors.end(),
                       [&](const protocol::Door& door) { return !door.open.get() && test(door.rect); });
}

bool fits_through_doors(const MapLayout& layout, Pos point) {
    return has_floor(layout, point) &&
           !any_obstacle(layout, NO_REACH, [point](const Rect& rect) { return overlaps(rect, point); });
}

// Tests the bare line against the obstacles, then the body's circle at samples along it. The line
// test finds thin obstacles that could slip between two samples. Flights are grown by the radius
// because the samples don't look at stairs.
bool is_clear(const MapLayout& layout, Pos a, Pos b) {
    if (any_obstacle(layout, NO_REACH, [&](const Rect& rect) { return reach::crosses(a, b, rect); })) return false;
    for (const protocol::Stair& stair : layout.stairs) {
        if (stair.level == 0 && reach::crosses(a, b, grown(stair.rect, RADIUS))) return false;
    }
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // Samples are at most 20 apart: a length of 90 gives 4.5, rounded up to 5 steps of 18 and six
    // samples. The minimum of 1 keeps the divisions below from being 0 / 0 when both ends are the
    // same point.
    const double steps = std::max(std::ceil(std::sqrt(dx * dx + dy * dy) / 20), 1.0);
    for (int step = 0; step <= steps; ++step) {
        // Rounds down on both sides of zero: an offset of -22.5 becomes -23, where the cast alone
        // would give -22.
        const Pos sample{a.x + static_cast<int>(std::floor(step * dx / steps)),
                         a.y + static_cast<int>(std::floor(step * dy / steps))};
        if (!fits_through_doors(layout, sample)) return false;
    }
    return true;
}

/// Cells are numbered row by row.
struct Grid {
    Rect area;
    // Rounded up, so a width of 1010 gives 21 columns and the last one hangs over the edge.
    // Members are initialised in the order of declaration, so `area`, `cols` and `rows` must stay
    // above `open`.
    int cols = (area.width() + CELL - 1) / CELL;
    int rows = (area.depth() + CELL - 1) / CELL;
    std::vector<bool> open = std::vector<bool>(cols * rows);

    // Plain division would round -1 / 50 to column 0 and take a point just outside the area for
    // one inside. Rounding down gives -1, which `holds` refuses.
    [[nodiscard]] int col_of(int x) const { return floor_div(x - area.min_x, CELL); }
    [[nodiscard]] int row_of(int y) const { return floor_div(y - area.min_y, CELL); }
    [[nodiscard]] bool holds(int col, int row) const { return col >= 0 && col < cols && row >= 0 && row < rows; }
    [[nodiscard]] bool is_open(int col, int row) const { return holds(col, row) && open[row * cols + col]; }

    [[nodiscard]] Pos centre(int cell) const {
        return {area.min_x + cell % cols * CELL + CELL / 2, area.min_y + cell / cols * CELL + CELL / 2};
    }

    // Visits the cells that the rectangle grown by the radius can reach, and closes those whose
    // centre is too near. Parts beyond the grid are skipped, so very long walls are no problem for
    // the indices.
    void close_round(const Rect& rect) {
        for (int row = row_of(rect.min_y - RADIUS); row <= row_of(rect.max_y + RADIUS); ++row) {
            for (int col = col_of(rect.min_x - RADIUS); col <= col_of(rect.max_x + RADIUS); ++col) {
                if (holds(col, row) && overlaps(rect, centre(row * cols + col))) open[row * cols + col] = false;
            }
        }
    }

    // Looks at the cells up to four columns and rows away. The comparison is strict, so among
    // equally near centres the first in row order stays.
    [[nodiscard]] int nearest_open(Pos point) const {
        if (!holds(col_of(point.x), row_of(point.y))) return NO_CELL;
        const auto squared_distance = [&](int cell) {
            return std::pow(centre(cell).x - point.x, 2) + std::pow(centre(cell).y - point.y, 2);
        };
        int nearest = NO_CELL;
        for (int row = row_of(point.y) - 4; row <= row_of(point.y) + 4; ++row) {
            for (int col = col_of(point.x) - 4; col <= col_of(point.x) + 4; ++col) {
                // For a column outside the grid this number is another cell's or nobody's; the
                // next line skips it before it is used.
                const int cell = row * cols + col;
                if (!is_open(col, row)) continue;
                if (nearest == NO_CELL || squared_distance(cell) < squared_distance(nearest)) nearest = cell;
            }
        }
        return nearest;
    }
};

Grid grid_over(const MapLayout& layout, const Rect& area) {
    Grid grid{area};
    for (int cell = 0; cell < grid.cols * grid.rows; ++cell) {
        // This pass overwrites every cell, so it has to come before the closing passes, which only
        // ever clear cells and could run in any order.
        grid.open[cell] = layout.bounds.contains_circle(grid.centre(cell).x, grid.centre(cell).y, RADIUS);
    }
    for (const protocol::Obstacle& obstacle : layout.obstacles) grid.close_round(obstacle.rect);
    for (const protocol::Stair& stair : layout.stairs) {
        if (stair.level == 0) grid.close_round(stair.rect);
    }
    return grid;
}

/// Empty when there is no path.
std::vector<Pos> search(const Grid& grid, int start, int goal) {
    std::vector<int> cost(grid.open.size(), std::numeric_limits<int>::max());
    std::vector<int> parent(grid.open.size(), NO_CELL);
    std::vector<bool> closed(grid.open.size());
    using Entry = std::tuple<int, int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;
    // The estimate counts 14 for a diagonal step and 10 for a straight one: 3 columns and 1 row
    // away make 10 * 3 + 4 = 34. On equal estimates the negated cost puts the cell with the higher
    // cost so far first, then the lower cell number. These ties decide which of several equally
    // short paths comes out.
    const auto arrive = [&](int cell, int from, int new_cost) {
        const int cols = std::abs(cell % grid.cols - goal % grid.cols);
        const int rows = std::abs(cell / grid.cols - goal / grid.cols);
        cost[cell] = new_cost;
        parent[cell] = from;
        heap.emplace(new_cost + 10 * std::max(cols, rows) + 4 * std::min(cols, rows), -new_cost, cell);
    };

    arrive(start, NO_CELL, 0);
    for (int expansions = 0; !heap.empty();) {
        const int cell = std::get<2>(heap.top());
        heap.pop();
        // A cell is pushed again whenever a cheaper way to it turns up. The cheapest entry comes
        // out first and the older ones are dropped here.
        if (closed[cell]) continue;
        closed[cell] = true;
        // The goal is tested before the count, so it can still be reached after 60,000 other cells
        // have been expanded. When the limit stops the search, the goal stays unclosed and the
        // path below stays empty.
        if (cell == goal || expansions++ == 60'000) break;
        const int from_col = cell % grid.cols;
        const int from_row = cell / grid.cols;
        for (int row = from_row - 1; row <= from_row + 1; ++row) {
            for (int col = from_col - 1; col <= from_col + 1; ++col) {
                // A diagonal step needs both cells beside it open, or the body would cut a corner.
                // For a straight step the extra tests only repeat the cell itself and the one it
                // leaves.
                if (!grid.is_open(col, row) || !grid.is_open(col, from_row) || !grid.is_open(from_col, row)) continue;
                const int next = row * grid.cols + col;
                const int new_cost = cost[cell] + (col != from_col && row != from_row ? 14 : 10);
                if (!closed[next] && new_cost < cost[next]) arrive(next, cell, new_cost);
            }
        }
    }

    std::vector<Pos> path;
    for (int cell = goal; closed[goal] && cell != NO_CELL; cell = parent[cell]) path.push_back(grid.centre(cell));
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<Pos> straighten(const MapLayout& layout, Pos from, const std::vector<Pos>& path, Pos to) {
    const int last = static_cast<int>(path.size()) - 1;
    // Keeps the two ends and the turns. Centres are evenly spaced, so a point halfway between its
    // neighbours lies on a straight run: 75 + 175 = 2 * 125. The tests for the ends come first and
    // keep the indices within the path.
    const auto is_kept = [&](int at) {
        return at == 0 || at == last || path[at - 1].x + path[at + 1].x != 2 * path[at].x ||
               path[at - 1].y + path[at + 1].y != 2 * path[at].y;
    };
    std::vector<Pos> waypoints;
    Pos anchor = from;
    for (int next = 0; next <= last;) {
        // Tries the farthest point first and works back. When no line is clear, `next` itself is
        // taken untested, so the loop always moves on and the route can creep from cell to cell.
        int chosen = last;
        while (chosen > next && !(is_kept(chosen) && is_clear(layout, anchor, path[chosen]))) --chosen;
        anchor = waypoints.emplace_back(path[chosen]);
        next = chosen + 1;
    }
    // Without a clear way to the exact target the route ends at the centre of the goal's cell.
    if (to != anchor && fits_through_doors(layout, to) && is_clear(layout, anchor, to)) waypoints.push_back(to);
    // There is at least one waypoint, since the caller passes no empty path. Taking it away can
    // leave an empty route, which means that the walker has arrived.
    if (waypoints.front() == from) waypoints.erase(waypoints.begin());
    return waypoints;
}

}  // namespace

// The body's circle is tested only where the step ends; on the way there the bare line counts. The
// circle at `from` is not looked at, so a body that stands too near a wall can still step away.
bool can_step(const MapLayout& layout, std::int32_t reach, Pos from, Pos to) {
    const auto in_the_way = [&](const Rect& rect) { return overlaps(rect, to) || reach::crosses(from, to, rect); };
    return has_floor(layout, to) && !any_obstacle(layout, reach, in_the_way) && !any_shut_door(layout, in_the_way);
}

// The highest top within reach that the body's circle touches, or 0: with a reach of 50, tops of
// 20, 40 and 60 give 40.
std::int32_t floor_at(const MapLayout& layout, std::int32_t reach, Pos point) {
    std::int32_t floor = 0;
    for (const protocol::Obstacle& obstacle : layout.obstacles) {
        if (obstacle.height <= reach && overlaps(obstacle.rect, point)) floor = std::max<int>(floor, obstacle.height);
    }
    return floor;
}

// A step on the spot. With no reach, obstacles of any height are in the way, and so are shut
// doors.
bool can_stand(const MapLayout& layout, Pos point) { return can_step(layout, NO_REACH, point, point); }

std::optional<std::vector<Pos>> find_path(const MapLayout& layout, const Rect& area, Pos from, Pos to) {
    const Grid grid = grid_over(layout, area);
    const int start = grid.nearest_open(from);
    const int goal = grid.nearest_open(to);
    if (start == NO_CELL || goal == NO_CELL) return std::nullopt;
    const std::vector<Pos> path = search(grid, start, goal);
    if (path.empty()) return std::nullopt;
    return straighten(layout, from, path, to);
}

}  // namespace ithmoor::world::plain
