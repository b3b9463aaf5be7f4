#pragma once

#include "toon/geometry/quality.h"
#include "toon/look/look.h"
#include "toon/look/outfit.h"
#include "toon/mesh/buf.h"

namespace ithmoor::toon {

/// A look's anatomy by itself, with no hands and nothing worn, for tools and tests. `headwear` only cuts the hair.
[[nodiscard]] Surfaces bare_figure(const Look& look, const Quality& quality = {}, Headwear headwear = Headwear::None);

}  // namespace ithmoor::toon
