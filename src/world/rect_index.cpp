#include "world/rect_index.h"

#include <numeric>

namespace ithmoor::world {
namespace {

constexpr std::size_t LONGEST_SIDE = 512;
constexpr std::size_t SLOTS_PER_RECT = 4;
constexpr std::int32_t MOST_SLOTS_OF_A_RECT = 32;

/// The buckets of each further table are sixteen times as wide.
constexpr int COARSER_BITS = 4;

/// The whole plane is four by four of these buckets, so no rectangle is too large for them.
constexpr int COARSEST_BITS = 30;

std::int32_t table_side(std::size_t rect_count) {
    std::size_t side = 1;
    while (side < LONGEST_SIDE && side * side < rect_count * SLOTS_PER_RECT) side *= 2;
    return static_cast<std::int32_t>(side);
}

}  // namespace

RectIndex::RectIndex(std::span<const Rect> rects, int bucket_bits) {
    std::vector<Entry> waiting;
    waiting.reserve(rects.size());
    for (std::uint32_t position = 0; position < rects.size(); ++position) {
        if (!rects[position].is_inverted()) waiting.push_back({rects[position], position});
    }

    for (; !waiting.empty(); bucket_bits = std::min(bucket_bits + COARSER_BITS, COARSEST_BITS)) {
        const Grid grid{bucket_bits, table_side(waiting.size())};
        const auto fitting = std::partition(waiting.begin(), waiting.end(), [&](const Entry& entry) {
            const Block block = grid.block_of(entry.rect);
            return block.cols * block.rows > MOST_SLOTS_OF_A_RECT;
        });
        if (fitting != waiting.end()) tables_.emplace_back(grid, std::span<const Entry>{fitting, waiting.end()});
        waiting.erase(fitting, waiting.end());
    }
}

RectIndex::Table::Table(Grid folding, std::span<const Entry> contents)
    : grid(folding), starts(grid.side * grid.side + 1) {
    const auto for_each_placement = [&](auto place) {
        for (const Entry& entry : contents) {
            grid.any_slot(entry.rect, [&](std::size_t slot) {
                place(entry, slot);
                return false;
            });
        }
    };
    // A counting sort: each slot's mark is first put at its end, and moves to its start as the slot is filled.
    for_each_placement([this](const Entry&, std::size_t slot) { ++starts[slot]; });
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    entries.resize(starts.back());
    for_each_placement([this](const Entry& entry, std::size_t slot) { entries[--starts[slot]] = entry; });
}

}  // namespace ithmoor::world
