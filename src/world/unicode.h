#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ithmoor::world::unicode {

/// Both ends belong to the range.
struct Range {
    char32_t first = 0;
    char32_t last = 0;
};

/// Whether one of the ranges, which are in rising order, holds the character.
[[nodiscard]] bool contains(std::span<const Range> ranges, char32_t character);

/// The characters with the property Alphabetic, which utf8proc does not know. The build generates them.
[[nodiscard]] std::span<const Range> alphabetic_ranges();

/// Whether the character is Alphabetic, or of the category Nd, Nl or No.
[[nodiscard]] bool is_alphanumeric(char32_t character);

/// The characters of a UTF-8 text in Normalization Form C. Malformed bytes become U+FFFD.
[[nodiscard]] std::u32string normalised(std::string_view text);

}  // namespace ithmoor::world::unicode
