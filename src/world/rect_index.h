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
/// depends on how many rectangles there are and not on where they lie, which is the server's choice. A rectangle that
/// would fill too many slots, such as a river, goes into a further table with larger buckets.
class RectIndex {
public:
    RectIndex() = default;

    /// The smallest bucket's side is 2 to the power `bucket_bits` centimetres: best a little more than the usual
    /// rectangle's.
    RectIndex(std::span<const Rect> rects, int bucket_bits);

    /// Over the `rect` of each record.
    template <class Record>
    [[nodiscard]] static RectIndex of(const std::vector<Record>& records, int bucket_bits) {
        std::vector<Rect> rects;
        rects.reserve(records.size());
        for (const Record& record : records) rects.push_back(record.rect);
        return {rects, bucket_bits};
    }

    /// Whether `test` holds for the list position of any rectangle that touches the area. The order of the calls is
    /// arbitrary, and one rectangle may come up more than once.
    template <class Test>
    [[nodiscard]] bool any_touching(const Rect& area, Test test) const {
        for (const Table& table : tables_) {
            const auto any_in = [&](std::size_t slot) {
                for (const Entry& entry : table.entries_of(slot)) {
                    if (touch(entry.rect, area) && test(std::size_t{entry.position})) return true;
                }
                return false;
            };
            if (table.grid.any_slot(area, any_in)) return true;
        }
        return false;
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

    /// How the plane folds onto the slots of a table.
    struct Grid {
        int bucket_bits = 0;
        std::int32_t side = 0;  ///< Of the table, in slots: a power of two.

        [[nodiscard]] Block block_of(const Rect& rect) const {
            const std::int32_t first_col = rect.min_x >> bucket_bits;
            const std::int32_t first_row = rect.min_y >> bucket_bits;
            return {first_col, first_row, std::min((rect.max_x >> bucket_bits) - first_col + 1, side),
                    std::min((rect.max_y >> bucket_bits) - first_row + 1, side)};
        }

        template <class Test>
        bool any_slot(const Rect& rect, Test test) const {
            const Block block = block_of(rect);
            const std::int32_t fold = side - 1;
            for (std::int32_t row = block.first_row; row < block.first_row + block.rows; ++row) {
                for (std::int32_t col = block.first_col; col < block.first_col + block.cols; ++col) {
                    if (test((row & fold) * side + (col & fold))) return true;
                }
            }
            return false;
        }
    };

    struct Table {
        Table(Grid folding, std::span<const Entry> contents);

        [[nodiscard]] std::span<const Entry> entries_of(std::size_t slot) const {
            return {entries.data() + starts[slot], entries.data() + starts[slot + 1]};
        }

        Grid grid;
        std::vector<std::uint32_t> starts;  ///< Where each slot's entries start, and where the last one's end.
        std::vector<Entry> entries;
    };

    std::vector<Table> tables_;
};

}  // namespace ithmoor::world
