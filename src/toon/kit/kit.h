#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toon/geometry/quality.h"
#include "toon/look/styles.h"
#include "toon/mesh/piece.h"

namespace ithmoor::toon {

/// The pieces that are modelled beforehand, on the reference bodies, and not built for each character.
class Kit {
public:
    /// The pieces of an item in their stored order; none if the kit has no such item.
    [[nodiscard]] std::span<const Piece> item(std::string_view name, Frame frame, Level level) const;

    /// The same list, to be changed. It is made if there is none.
    [[nodiscard]] std::vector<Piece>& edit(std::string_view name, Frame frame, Level level);

private:
    struct Key {
        std::string item;
        Frame frame{};
        Level level{};

        friend bool operator==(const Key&, const Key&) = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::unordered_map<Key, std::vector<Piece>, KeyHash> pieces_;
};

namespace kit {

/// The file that tools/kit_generator wrote when the library was built.
[[nodiscard]] std::span<const std::uint8_t> stored_file();

/// The one kit of the process, for any thread. The first caller parses `stored_file` while the others wait. A file that
/// cannot be read is a defect of the build: it throws, and the next call tries again.
[[nodiscard]] const Kit& kit();

}  // namespace kit

}  // namespace ithmoor::toon
