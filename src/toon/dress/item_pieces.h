#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "toon/look/styles.h"
#include "toon/mesh/piece.h"
#include "toon/wardrobe/ctx.h"

namespace ithmoor::toon {

/// The pieces of one named thing at the context's level: sewn for this body if the wardrobe knows the name, and
/// otherwise borrowed from the kit. A name that neither knows has none.
class ItemPieces {
public:
    ItemPieces(std::string_view name, const wardrobe::Ctx& ctx, Frame frame);

    [[nodiscard]] std::span<const Piece> all() const { return sewn_ ? *sewn_ : borrowed_; }
    [[nodiscard]] auto begin() const { return all().begin(); }
    [[nodiscard]] auto end() const { return all().end(); }

private:
    std::optional<std::vector<Piece>> sewn_;
    std::span<const Piece> borrowed_;
};

}  // namespace ithmoor::toon
