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
    std::uint32_t last_move : 7;  ///< Of that way, as a position in `MOVES`.
    std::uint32_t open : 1;
};

/// The nodes of one patch.
struct Tile {
    Cell corner;
    std::array<std::array<Node, PATCH_SIDE>, PATCH_SIDE> nodes;

    [[nodiscard]] static Cell corner_of(Cell cell) { return {cell.col & -PATCH_SIDE, cell.row & -PATCH_SIDE}; }
    [[nodiscard]] Node& at(Cell cell) { return nodes[cell.row - corner.row][cell.col - corner.col]; }
};

/// The nodes of the cells that a search has come near.
class Scratch {
public:
    explicit Scratch(const NavGrid& grid) : grid_(grid) {}

    Node& at(Cell cell) {
        const Cell corner = Tile::corner_of(cell);
        if (recent_ == nullptr || recent_->corner != corner) recent_ = &tile_at(corner);
        return recent_->at(cell);
    }

private:
    struct CornerHash {
        std::size_t operator()(Cell corner) const {
            return static_cast<std::size_t>(corner.col / PATCH_SIDE) +
                   static_cast<std::size_t>(corner.row / PATCH_SIDE) * 0x9E3779B1;
        }
    };

    Tile& tile_at(Cell corner) {
        std::unique_ptr<Tile>& tile = tiles_[corner];
        if (!tile) tile = fresh_tile(corner);
        return *tile;
    }

    [[nodiscard]] std::unique_ptr<Tile> fresh_tile(Cell corner) const {
        const Patch open = grid_.patch_at(corner);
        auto tile = std::make_unique<Tile>();
        tile->corner = corner;
        for (std::int32_t row = 0; row < PATCH_SIDE; ++row) {
            for (std::int32_t col = 0; col < PATCH_SIDE; ++col) {
                tile->nodes[row][col] = {.cost = Node::UNREACHED, .last_move = 0, .open = open[row][col]};
            }
        }
        return tile;
    }

    const NavGrid& grid_;
    tsl::robin_map<Cell, std::unique_ptr<Tile>, CornerHash> tiles_;
    Tile* recent_ = nullptr;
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
    explicit OpenList(std::uint32_t least_estimate) : estimate_(least_estimate) {}

    void push(std::uint32_t estimate, Candidate candidate) {
        std::vector<Candidate>& list = list_for(estimate);
        list.push_back(candidate);
        ++size_;
        if (estimate != estimate_) return;
        for (auto at = list.end() - 1; at != list.begin() && comes_later(at[0], at[-1]); --at) std::swap(at[0], at[-1]);
    }

    std::optional<Candidate> pop() {
        if (size_ == 0) return std::nullopt;
        while (list_for(estimate_).empty()) {
            std::vector<Candidate>& next = list_for(++estimate_);
            std::sort(next.begin(), next.end(), comes_later);
        }
        std::vector<Candidate>& list = list_for(estimate_);
        const Candidate candidate = list.back();
        list.pop_back();
        --size_;
        return candidate;
    }

private:
    static constexpr std::size_t RING_SIZE = 32;
    static_assert(RING_SIZE > 2 * DIAGONAL_COST);

    static constexpr auto comes_later = [](const Candidate& a, const Candidate& b) {
        return std::tie(a.cost, b.cell.row, b.cell.col) < std::tie(b.cost, a.cell.row, a.cell.col);
    };

    std::vector<Candidate>& list_for(std::uint32_t estimate) { return ring_[estimate % RING_SIZE]; }

    std::array<std::vector<Candidate>, RING_SIZE> ring_;
    std::uint32_t estimate_;
    std::size_t size_ = 0;
};

class Search {
public:
    Search(const NavGrid& grid, Cell start, Cell goal)
        : start_(start), goal_(goal), nodes_(grid), open_list_(heuristic(start, goal)) {}

    std::optional<std::vector<Cell>> run() {
        nodes_.at(start_).cost = 0;
        open_list_.push(heuristic(start_, goal_), {.cost = 0, .cell = start_});
        std::uint32_t expansions = 0;
        while (const std::optional<Candidate> next = open_list_.pop()) {
            const bool outdone = nodes_.at(next->cell).cost < next->cost;
            if (outdone) continue;
            if (next->cell == goal_) return path_to_goal();
            if (expansions++ == MOST_EXPANSIONS) break;
            expand(*next);
        }
        return std::nullopt;
    }

private:
    /// The heuristic is consistent, so no move finds a cheaper way to a cell that was expanded before.
    void expand(const Candidate& from) {
        for (std::uint32_t index = 0; index < MOVES.size(); ++index) {
            const Move move = MOVES[index];
            const Cell cell{from.cell.col + move.cols, from.cell.row + move.rows};
            const std::uint32_t cost = from.cost + (move.is_diagonal() ? DIAGONAL_COST : STRAIGHT_COST);
            Node& node = nodes_.at(cell);
            if (!node.open || node.cost <= cost || (move.is_diagonal() && cuts_corner(from.cell, cell))) continue;
            node.cost = cost & Node::UNREACHED;
            node.last_move = index & 7;
            open_list_.push(cost + heuristic(cell, goal_), {.cost = cost, .cell = cell});
        }
    }

    bool cuts_corner(Cell from, Cell to) {
        return !nodes_.at({to.col, from.row}).open || !nodes_.at({from.col, to.row}).open;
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
