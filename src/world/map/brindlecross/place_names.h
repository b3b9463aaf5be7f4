#pragma once

#include <optional>
#include <string_view>

#include "world/map/vocabulary.h"

namespace ithmoor::world::map::brindlecross {

/// What players read for the name of a landmark or the label of an area or an obstacle, in UTF-8. All homes share one
/// text, and so do all towers, gates, farms and barns.
[[nodiscard]] std::optional<std::string_view> name(std::string_view key, Language language);

}  // namespace ithmoor::world::map::brindlecross
