/*
 * Keeps one pool of StringNames and one of Variant keys, both created on first use and deleted
 * together by `release_constants`. References handed out die with them.
 */
#include "engine/constants.h"

#include <deque>
#include <string>

#include <tsl/robin_map.h>

#include "engine/variant.h"

namespace ithmoor::engine {
namespace {

template <class Value>
class Pool {
public:
    const Value& get(std::string_view text) {
        if (const auto found = by_text_.find(text); found != by_text_.end()) return *found->second;
        // The entry keeps its own copy of the text, and the map's key must view that copy, not the
        // caller's characters.
        const Entry& entry = entries_.emplace_back(Entry{std::string(text), Value(text)});
        by_text_.emplace(entry.text, &entry.value);
        return entry.value;
    }

private:
    struct Entry {
        std::string text;
        Value value;
    };

    // A deque does not move its elements when it grows at the end, so the map's pointers and the
    // returned references stay valid.
    std::deque<Entry> entries_;
    tsl::robin_map<std::string_view, const Value*> by_text_;
};

struct Pools {
    Pool<StringName> names;
    Pool<Variant> keys;
};

/// A bare pointer, so that a process that exits without de-initialising us makes no call into a dead engine.
constinit Pools* current_pools = nullptr;

Pools& pools() {
    if (!current_pools) current_pools = new Pools;
    return *current_pools;
}

}  // namespace

const StringName& constant_name(std::string_view text) { return pools().names.get(text); }

const Variant& constant_key(std::string_view text) { return pools().keys.get(text); }

void release_constants() { delete std::exchange(current_pools, nullptr); }

}  // namespace ithmoor::engine
