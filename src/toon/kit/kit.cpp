/*
 * Looks up pieces by name, frame and level, and parses the stored file into the shared kit on
 * first use. Reading an unknown item leaves the map as it is, while editing one adds an empty
 * list.
 */
#include "toon/kit/kit.h"

#include <stdexcept>
#include <utility>

#include "base/lasting.h"
#include "toon/kit/reader.h"

namespace ithmoor::toon {
namespace {

Kit parse_stored_file() {
    Result<Kit> parsed = kit::parse(kit::stored_file());
    if (!parsed) throw std::runtime_error("kit.glb: " + parsed.error());
    return *std::move(parsed);
}

}  // namespace

std::span<const Piece> Kit::item(std::string_view name, Frame frame, Level level) const {
    const auto found = pieces_.find({std::string(name), frame, level});
    if (found == pieces_.end()) return {};
    return found->second;
}

std::vector<Piece>& Kit::edit(std::string_view name, Frame frame, Level level) {
    return pieces_[{std::string(name), frame, level}];
}

std::size_t Kit::KeyHash::operator()(const Key& key) const {
    // Level has few values, so the shift keeps frame and level in separate bits.
    return std::hash<std::string>{}(key.item) ^ (index_of(key.frame) << 8 | index_of(key.level));
}

const Kit& kit::kit() {
    static const Lasting<Kit> KIT{parse_stored_file()};
    return *KIT;
}

}  // namespace ithmoor::toon
