#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ithmoor::toon {

/// Numbers distinct keys from 0 in the order in which they first appear, which is all that welding needs of a hash
/// table. The keys lie in one array and the probed slots are four bytes each. A `Key` has `==` and a 64-bit `hash()`
/// whose high bits are well mixed.
template <class Key>
class Numbering {
public:
    /// Forgets every key, keeps the memory, and makes room for `expected` keys. More may come.
    void reset(std::size_t expected) {
        keys_.clear();
        keys_.reserve(expected);
        make_slots(expected);
    }

    /// How many distinct keys there have been, and so the number that a new one gets.
    [[nodiscard]] std::uint32_t size() const { return static_cast<std::uint32_t>(keys_.size()); }

    std::uint32_t number_of(const Key& key) {
        if (keys_.size() * SLOTS_PER_KEY >= slots_.size()) grow();
        std::uint32_t& slot = slot_of(key);
        if (slot == EMPTY) {
            slot = size();
            keys_.push_back(key);
        }
        return slot;
    }

private:
    static constexpr std::uint32_t EMPTY = ~0u;
    static constexpr std::size_t SLOTS_PER_KEY = 4;

    std::uint32_t& slot_of(const Key& key) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = key.hash() >> 32 & mask;
        while (slots_[at] != EMPTY && !(keys_[slots_[at]] == key)) at = (at + 1) & mask;
        return slots_[at];
    }

    void make_slots(std::size_t keys) {
        slots_.assign(std::bit_ceil(std::max<std::size_t>(keys, 4) * SLOTS_PER_KEY), EMPTY);
    }

    void grow() {
        make_slots(2 * keys_.size());
        for (std::uint32_t number = 0; number < size(); ++number) slot_of(keys_[number]) = number;
    }

    std::vector<Key> keys_;
    std::vector<std::uint32_t> slots_;
};

}  // namespace ithmoor::toon
