#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "toon/mesh/piece.h"
#include "toon/wardrobe/ctx.h"

namespace ithmoor::toon::wardrobe {

/// The garment of exactly this name, cut to fit the context's body; none if it is not the wardrobe's to make.
/// All are one piece of the same name but the tabard, which is two. The far pouch has no vertices.
[[nodiscard]] std::optional<std::vector<Piece>> pieces(std::string_view name, const Ctx& ctx);

/// Every name that `pieces` knows, from head to foot.
[[nodiscard]] std::vector<std::string_view> garment_names();

}  // namespace ithmoor::toon::wardrobe
