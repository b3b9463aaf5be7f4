#include "world/nav/search.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include <tsl/robin_map.h>

// A* (Hart, Nilsson and Raphael, 1968). Many paths are equally short, and the server must find the same one, so the
// order of the moves and the order of the open list are both part of the rules.

namespace ithmoor::world::nav {
namespace {

constexpr std::uint32_t STRAIGHT_COST = 10;
constexpr std::uint32_t DIAGONAL_COST = 14;
constexpr std::uint32_t MOST_EXPANSIONS = 60'000;

struct Move {
    std::int32_t cols = 0;
    std::int32_t rows = 0;

    [[nodiscard]] constexpr bool is_diagonal() const { return cols != 0 && rows != 0; }
};

constexpr std::array<Move, 8> MOVES{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

/// The cost of the way between two cells if nothing stood in it.
std::uint32_t heuristic(Cell from, Cell to) {
    const auto cols = static_cast<std::uint32_t>(std::abs(to.col - from.col));
    const auto rows = static_cast<std::uint32_t>(std::abs(to.row - from.row));
    return STRAIGHT_COST * std::max(cols, rows) + (DIAGONAL_COST - STRAIGHT_COST) * std::min(cols, rows);
}

/// What the search knows of one cell.
struct Node {
    static constexpr std::uint32_t UNREACHED = (1U << 24) - 1;
    static_assert((MOST_EXPANSIONS + 1) * DIAGONAL_COST < UNREACHED);

    std::uint32_t cost : 24;      ///< Of the cheapest way here so far.
    std::uint32_t last_move : 3;  ///< Of that way, as a position in `MOVES`.
    std::uint32_t open : 1;

    void reach(std::uint32_t new_cost, std::uint32_t move) {
        cost = new_cost & UNREACHED;
        last_move = move % MOVES.size();
    }
};

/// The nodes of one patch.
struct Tile {
    Cell corner;
    std::array<std::array<Node, PATCH_SIDE>, PATCH_SIDE> nodes;

    [[nodiscard]] static Cell corner_of(Cell cell) { return {cell.col & -PATCH_SIDE, cell.row & -PATCH_SIDE}; }
    [[nodiscard]] Node& at(Cell cell) { return nodes[cell.row - corner.row][cell.col - corner.col]; }
    [[nodiscard]] bool holds(Cell cell) const { return corner_of(cell) == corner; }
};

/// The nodes of the cells that a search has come near.
class Scratch {
public:
    explicit Scratch(const NavGrid& grid) : grid_(grid) {}

    Tile& tile_of(Cell cell) {
        const Cell corner = Tile::corner_of(cell);
        const auto known = tiles_.find(corner);
        return known != tiles_.end() ? *known->second : add_tile(corner);
    }

    Node& at(Cell cell) { return tile_of(cell).at(cell); }

private:
    struct CornerHash {
        std::size_t operator()(Cell corner) const {
            return static_cast<std::size_t>(corner.col / PATCH_SIDE) +
                   static_cast<std::size_t>(corner.row / PATCH_SIDE) * 0x9E3779B1;
        }
    };

    Tile& add_tile(Cell corner) {
        const Patch open = grid_.patch_at(corner);
        auto tile = std::make_unique<Tile>();
        tile->corner = corner;
        for (std::int32_t row = 0; row < PATCH_SIDE; ++row) {
            for (std::int32_t col = 0; col < PATCH_SIDE; ++col) {
                tile->nodes[row][col] = {.cost = Node::UNREACHED, .last_move = 0, .open = open[row][col]};
            }
        }
        return *(tiles_[corner] = std::move(tile));
    }

    const NavGrid& grid_;
    tsl::robin_map<Cell, std::unique_ptr<Tile>, CornerHash> tiles_;
};

/// A cell that waits to be expanded, and the cost of the way that led to it.
struct Candidate {
    std::uint32_t cost = 0;
    Cell cell;
};

/// Hands out candidates by lowest estimate of the whole path, then by highest cost, then by row and column.
///
/// One move never lowers the estimate, and raises it by at most twice its own cost. So a short ring of lists, one for
/// each estimate, does the work of a heap (Dial, 1969), and a list needs sorting only once, when its turn comes.
class OpenList {
public:
    OpenList(Cell start, std::uint32_t estimate)
        : far_corner_{start.col + REACH, start.row + REACH}, estimate_(estimate) {
        push(estimate, {.cost = 0, .cell = start});
    }

    [[nodiscard]] bool empty() const { return size_ == 0; }

    void push(std::uint32_t estimate, Candidate candidate) {
        std::vector<Rank>& list = list_for(estimate);
        list.push_back(rank_of(candidate));
        ++size_;
        if (estimate != estimate_) return;
        for (auto at = list.end() - 1; at != list.begin() && at[0] < at[-1]; --at) std::swap(at[0], at[-1]);
    }

    Candidate pop() {
        while (list_for(estimate_).empty()) {
            std::vector<Rank>& next = list_for(++estimate_);
            std::sort(next.begin(), next.end());
        }
        std::vector<Rank>& list = list_for(estimate_);
        const Rank highest = list.back();
        list.pop_back();
        --size_;
        return candidate_of(highest);
    }

private:
    /// A candidate as one number, which sorts quickly: its cost, then its rows and columns short of `far_corner_`.
    using Rank = std::uint64_t;
    static constexpr int AXIS_BITS = 18;
    static constexpr std::int32_t REACH = 1 << (AXIS_BITS - 1);
    static_assert(REACH > MOST_EXPANSIONS);

    static constexpr std::size_t RING_SIZE = 32;
    static_assert(RING_SIZE > 2 * DIAGONAL_COST);

    [[nodiscard]] Rank rank_of(Candidate candidate) const {
        const auto rows = static_cast<Rank>(far_corner_.row - candidate.cell.row);
        const auto cols = static_cast<Rank>(far_corner_.col - candidate.cell.col);
        return Rank{candidate.cost} << (2 * AXIS_BITS) | rows << AXIS_BITS | cols;
    }

    [[nodiscard]] Candidate candidate_of(Rank rank) const {
        const auto axis = [](Rank bits) { return static_cast<std::int32_t>(bits % (Rank{1} << AXIS_BITS)); };
        return {.cost = static_cast<std::uint32_t>(rank >> (2 * AXIS_BITS)),
                .cell = {.col = far_corner_.col - axis(rank), .row = far_corner_.row - axis(rank >> AXIS_BITS)}};
    }

    std::vector<Rank>& list_for(std::uint32_t estimate) { return ring_[estimate % RING_SIZE]; }

    Cell far_corner_;
    std::uint32_t estimate_;
    std::array<std::vector<Rank>, RING_SIZE> ring_;
    std::size_t size_ = 0;
};

class Search {
public:
    Search(const NavGrid& grid, Cell start, Cell goal)
        : start_(start), goal_(goal), nodes_(grid), open_list_(start, heuristic(start, goal)) {}

    std::optional<std::vector<Cell>> run() {
        nodes_.at(start_).cost = 0;
        std::uint32_t expansions = 0;
        while (!open_list_.empty()) {
            const Candidate next = open_list_.pop();
            Tile& home = nodes_.tile_of(next.cell);
            const bool outdone = home.at(next.cell).cost < next.cost;
            if (outdone) continue;
            if (next.cell == goal_) return path_to_goal();
            if (expansions++ == MOST_EXPANSIONS) break;
            expand(next, home);
        }
        return std::nullopt;
    }

private:
    /// The heuristic is consistent, so no move finds a cheaper way to a cell that was expanded before.
    void expand(const Candidate& from, Tile& home) {
        const auto node_at = [&](Cell cell) -> Node& { return home.holds(cell) ? home.at(cell) : nodes_.at(cell); };
        const auto cuts_corner = [&](Cell to) {
            return !node_at({to.col, from.cell.row}).open || !node_at({from.cell.col, to.row}).open;
        };
#pragma GCC unroll 8
        for (std::uint32_t index = 0; index < MOVES.size(); ++index) {
            const Move move = MOVES[index];
            const Cell cell{from.cell.col + move.cols, from.cell.row + move.rows};
            const std::uint32_t cost = from.cost + (move.is_diagonal() ? DIAGONAL_COST : STRAIGHT_COST);
            Node& node = node_at(cell);
            if (!node.open || node.cost <= cost || (move.is_diagonal() && cuts_corner(cell))) continue;
            node.reach(cost, index);
            open_list_.push(cost + heuristic(cell, goal_), {.cost = cost, .cell = cell});
        }
    }

    std::vector<Cell> path_to_goal() {
        std::vector<Cell> path{goal_};
        while (path.back() != start_) {
            const Cell cell = path.back();
            const Move move = MOVES[nodes_.at(cell).last_move];
            path.push_back({cell.col - move.cols, cell.row - move.rows});
        }
        std::reverse(path.begin(), path.end());
        return path;
    }

    Cell start_;
    Cell goal_;
    Scratch nodes_;
    OpenList open_list_;
};

}  // namespace

std::optional<std::vector<Cell>> shortest_path(const NavGrid& grid, Cell start, Cell goal) {
    return Search(grid, start, goal).run();
}

}  // namespace ithmoor::world::nav
