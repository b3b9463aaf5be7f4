#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ithmoor::world::names {

/// The character name that a typed text stands for: normalised, cut down to letters and digits of any script, spaces,
/// hyphens and underscores, and trimmed. None unless 3 to 16 characters remain.
///
/// Dropping a character can bring together two that compose, so cleaning a name again may change it.
[[nodiscard]] std::optional<std::string> sanitize(std::string_view text);

}  // namespace ithmoor::world::names
