/*
 * Keeps the contents of values in one global table of slots and gives out numbers that stand for
 * them. A number joins a slot index with a serial that grows with each new handle, so a number
 * kept after its release no longer matches its slot. Copying a handle takes a new slot but shares
 * the content, which lives until its last owner lets go. The table has no lock.
 */
#include "host/handle.h"

#include <vector>

#include "host/violation.h"

namespace ithmoor::host {
namespace {

constexpr int INDEX_BITS = 24;

struct Slot {
    std::uint64_t number = 0;  ///< Zero while the slot is vacant.
    Type type = Type::Nil;
    bool lent = false;
    std::shared_ptr<void> content;
};

struct Table {
    std::vector<Slot> slots;
    std::vector<std::size_t> vacant;
    std::uint64_t serial = 0;
};

/// Never destroyed, so that tests may keep values in statics.
Table& table() {
    static Table& instance = *new Table;
    return instance;
}

std::size_t slot_index(std::uint64_t number) { return number & ((std::uint64_t{1} << INDEX_BITS) - 1); }

Slot& slot_of(std::uint64_t number) {
    std::vector<Slot>& slots = table().slots;
    const std::size_t index = slot_index(number);
    // The index finds the slot and the full number proves that it is still the same value, since a
    // reused slot carries a later serial.
    require(number != 0 && index < slots.size() && slots[index].number == number,
            "a value was used or destroyed that is not alive");
    return slots[index];
}

}  // namespace

Handle::Handle(Type type, std::shared_ptr<void> content) {
    auto& [slots, vacant, serial] = table();
    if (vacant.empty()) {
        // An index must fit into its 24 bits. At 16777216 slots the mask would turn the next index
        // into 0, and this check fails first.
        require(slot_index(slots.size()) == slots.size(), "too many values are alive");
        vacant.push_back(slots.size());
        slots.emplace_back();
    }
    // The very first handle has serial 1 and index 0, which gives 16777216. Serials start at 1, so
    // zero stays free to mean no value.
    number_ = ++serial << INDEX_BITS | vacant.back();
    slots[vacant.back()] = {.number = number_, .type = type, .content = std::move(content)};
    vacant.pop_back();
}

Handle::Handle(const Handle& other) {
    if (!other) return;
    // The new handle may grow the table and move this slot. That does no harm, because type and
    // content are passed by value and copied beforehand.
    const Slot& slot = slot_of(other.number_);
    *this = Handle(slot.type, slot.content);
}

void Handle::release() {
    // The content goes last, because that may release further handles.
    const Slot released = std::exchange(slot_of(number_), {});
    // The slot is vacant and listed before `released` dies at the end of the function, so nested
    // releases find the table in order.
    table().vacant.push_back(slot_index(number_));
}

Type Handle::type() const { return slot_of(number_).type; }

std::shared_ptr<void>& Handle::content(Type expected) const {
    Slot& slot = slot_of(number_);
    if (slot.type != expected) violation("a value of another type was passed as", type_name(expected));
    return slot.content;
}

void Handle::set_lent(bool lent) const {
    if (number_ != 0) slot_of(number_).lent = lent;
}

std::optional<Type> Handle::find_lent() {
    for (const Slot& slot : table().slots) {
        if (slot.lent) return slot.type;
    }
    return std::nullopt;
}

// The visitor must not create handles, because a growing table would invalidate this loop.
void Handle::for_each_content(const std::function<void(Type, const void*)>& visit) {
    for (const Slot& slot : table().slots) {
        if (slot.number != 0) visit(slot.type, slot.content.get());
    }
}

}  // namespace ithmoor::host
