#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ithmoor {

/// Unicode's White_Space property, which is what "white space" means throughout the library.
[[nodiscard]] bool is_white_space(char32_t character);

/// The UTF-8 text without the white space at either end.
[[nodiscard]] std::string_view trim(std::string_view text);

/// For where an empty text stands for none.
[[nodiscard]] std::optional<std::string> unless_empty(std::string text);

/// The text with A to Z lowered and every other byte unchanged.
[[nodiscard]] std::string ascii_lower(std::string_view text);

/// The text between double quotes, safe to show in an error. Quotes, backslashes, line ends, tabs and NUL get their
/// usual backslash escapes; any other unprintable or combining character becomes \u{hex}.
[[nodiscard]] std::string quoted_form(std::string_view text);

}  // namespace ithmoor
