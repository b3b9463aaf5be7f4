#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ithmoor::toon {

/// Numbers distinct things from 0 in the order in which they first appear, which is all that welding needs of a hash
/// table. The caller keeps the things themselves, so the table stays small: the first touch of fresh memory is a large
/// share of a figure's cost.
class Numbering {
public:
    /// Forgets everything, keeps the memory, and makes room for `expected` things. More may come.
    void reset(std::size_t expected) {
        hashes_.clear();
        hashes_.reserve(expected);
        make_slots(expected);
    }

    /// The number of the earlier thing with this hash for which `is_same(number)` holds, or else the next free number.
    template <class IsSame>
    std::uint32_t number_of(std::uint32_t hash, IsSame is_same) {
        if (hashes_.size() * SLOTS_PER_THING >= slots_.size()) grow();
        std::uint32_t& slot =
            probe(hash, [&](std::uint32_t number) { return hashes_[number] == hash && is_same(number); });
        if (slot == EMPTY) {
            slot = static_cast<std::uint32_t>(hashes_.size());
            hashes_.push_back(hash);
        }
        return slot;
    }

private:
    static constexpr std::uint32_t EMPTY = ~0u;
    static constexpr std::size_t SLOTS_PER_THING = 2;

    /// The first slot from the hash's own that is empty or matches.
    template <class Matches>
    std::uint32_t& probe(std::uint32_t hash, Matches matches) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = hash & mask;
        while (slots_[at] != EMPTY && !matches(slots_[at])) at = (at + 1) & mask;
        return slots_[at];
    }

    void make_slots(std::size_t things) {
        slots_.assign(std::bit_ceil(std::max<std::size_t>(things, 8) * SLOTS_PER_THING), EMPTY);
    }

    void grow() {
        make_slots(2 * hashes_.size());
        for (std::uint32_t number = 0; number < hashes_.size(); ++number) {
            probe(hashes_[number], [](std::uint32_t) { return false; }) = number;
        }
    }

    std::vector<std::uint32_t> hashes_;
    std::vector<std::uint32_t> slots_;
};

}  // namespace ithmoor::toon
