#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "world/indexed_layout.h"
#include "world/plane.h"

// Routes over the ground plan. They ignore doors, and keep off the stairs and off everything that can be climbed.

namespace ithmoor::world::nav {

inline constexpr std::int32_t CELL_CM = 50;

struct Cell {
    std::int32_t col = 0;
    std::int32_t row = 0;

    bool operator==(const Cell&) const = default;
};

/// Which cells of a small square are open, by row and then by column.
inline constexpr std::int32_t PATCH_SIDE = 16;
using Patch = std::array<std::array<bool, PATCH_SIDE>, PATCH_SIDE>;

/// Square cells over a map, open where a body fits at their centre. A town has millions and a search touches few, so
/// none is stored: making a grid costs next to nothing. The map must outlive it.
class NavGrid {
public:
    /// Over the whole map.
    explicit NavGrid(const IndexedLayout& map);

    /// Over as much of the area as lies on the map. A grid that would pass 2^26 cells has none, and so no routes.
    [[nodiscard]] static NavGrid within(const IndexedLayout& map, const Rect& area);

    /// The waypoints that follow `from`, to be walked in straight lines. They end at `to` or, when a body cannot walk
    /// up to it, at an open cell close by. None when there is no route, or none that a bounded search finds.
    [[nodiscard]] std::optional<std::vector<Pos>> find_path(Pos from, Pos to) const;

    /// The nearest open cell within four cells of a point on the grid.
    [[nodiscard]] std::optional<Cell> nearest_open(Pos point) const;

    /// The square whose first column and row are those of `corner`. Cells off the grid are closed.
    [[nodiscard]] Patch patch_at(Cell corner) const;

private:
    NavGrid(const IndexedLayout& map, const Rect& area);

    [[nodiscard]] bool holds(Cell cell) const;
    [[nodiscard]] Cell cell_at(Pos point) const;
    [[nodiscard]] Pos centre_of(Cell cell) const;

    const IndexedLayout* map_;
    std::vector<Rect> flights_;  ///< Of the ground floor.
    Pos origin_;
    std::int32_t cols_ = 0;
    std::int32_t rows_ = 0;
};

}  // namespace ithmoor::world::nav
