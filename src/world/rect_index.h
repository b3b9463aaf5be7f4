#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

#include "world/plane.h"

namespace ithmoor::world {

/// Finds the rectangles in an area without looking at the others.
///
/// The plane is cut into square buckets, which fold onto a table that repeats in both directions. So the table's size
/// depends on how many rectangles there are and not on where they lie, which is the server's choice.
class RectIndex {
public:
    RectIndex() = default;

    /// A bucket's side is 2 to the power `bucket_bits` centimetres: best a little more than the usual rectangle's.
    RectIndex(std::span<const Rect> rects, int bucket_bits);

    /// Whether `test` holds for the list position of any rectangle that touches the area. The order of the calls is
    /// arbitrary, and one rectangle may come up more than once.
    template <class Test>
    [[nodiscard]] bool any_touching(const Rect& area, Test test) const {
        const auto any_among = [&](std::span<const Entry> entries) {
            for (const Entry& entry : entries) {
                if (touch(entry.rect, area) && test(std::size_t{entry.position})) return true;
            }
            return false;
        };
        if (entries_.empty()) return any_among(oversized_);
        return any_among(oversized_) || any_slot(block_of(area), [&](std::size_t slot) {
                   return any_among({entries_.data() + starts_[slot], entries_.data() + starts_[slot + 1]});
               });
    }

    /// Calls `visit` as `any_touching` calls its test.
    template <class Visit>
    void for_each_touching(const Rect& area, Visit visit) const {
        std::ignore = any_touching(area, [&](std::size_t position) {
            visit(position);
            return false;
        });
    }

private:
    struct Entry {
        Rect rect;
        std::uint32_t position = 0;
    };

    /// A rectangle of buckets, no larger than the table.
    struct Block {
        std::int32_t first_col = 0;
        std::int32_t first_row = 0;
        std::int32_t cols = 0;
        std::int32_t rows = 0;
    };

    [[nodiscard]] Block block_of(const Rect& rect) const {
        const std::int32_t first_col = rect.min_x >> bucket_bits_;
        const std::int32_t first_row = rect.min_y >> bucket_bits_;
        return {first_col, first_row, std::min((rect.max_x >> bucket_bits_) - first_col + 1, side_),
                std::min((rect.max_y >> bucket_bits_) - first_row + 1, side_)};
    }

    template <class Test>
    bool any_slot(const Block& block, Test test) const {
        const std::int32_t fold = side_ - 1;
        for (std::int32_t row = block.first_row; row < block.first_row + block.rows; ++row) {
            for (std::int32_t col = block.first_col; col < block.first_col + block.cols; ++col) {
                if (test((row & fold) * side_ + (col & fold))) return true;
            }
        }
        return false;
    }

    int bucket_bits_ = 0;
    std::int32_t side_ = 0;              ///< Of the table, in slots: a power of two.
    std::vector<std::uint32_t> starts_;  ///< Where each slot's entries start, and where the last one's end.
    std::vector<Entry> entries_;
    std::vector<Entry> oversized_;  ///< Those that would fill too many slots. Every query looks at them.
};

}  // namespace ithmoor::world
