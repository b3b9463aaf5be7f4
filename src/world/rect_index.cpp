#include "world/rect_index.h"

#include <numeric>

namespace ithmoor::world {
namespace {

constexpr std::size_t LONGEST_SIDE = 256;
constexpr std::size_t SLOTS_PER_RECT = 4;
constexpr std::int32_t MOST_SLOTS_OF_A_RECT = 32;

std::int32_t table_side(std::size_t rect_count) {
    std::size_t side = 1;
    while (side < LONGEST_SIDE && side * side < rect_count * SLOTS_PER_RECT) side *= 2;
    return static_cast<std::int32_t>(side);
}

}  // namespace

RectIndex::RectIndex(std::span<const Rect> rects, int bucket_bits)
    : bucket_bits_(bucket_bits), side_(table_side(rects.size())), starts_(side_ * side_ + 1) {
    std::vector<Entry> bucketed;
    for (std::uint32_t position = 0; position < rects.size(); ++position) {
        const Rect& rect = rects[position];
        if (rect.is_inverted()) continue;
        const Block block = block_of(rect);
        (block.cols * block.rows > MOST_SLOTS_OF_A_RECT ? oversized_ : bucketed).push_back({rect, position});
    }

    const auto for_each_placement = [&](auto place) {
        for (const Entry& entry : bucketed) {
            any_slot(block_of(entry.rect), [&](std::size_t slot) {
                place(entry, slot);
                return false;
            });
        }
    };
    // A counting sort: each slot's mark is first put at its end, and moves to its start as the slot is filled.
    for_each_placement([this](const Entry&, std::size_t slot) { ++starts_[slot]; });
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    entries_.resize(starts_.back());
    for_each_placement([this](const Entry& entry, std::size_t slot) { entries_[--starts_[slot]] = entry; });
}

}  // namespace ithmoor::world
