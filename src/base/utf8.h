#pragma once

#include <string>
#include <string_view>

namespace ithmoor::utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Whether the bytes are well formed: no overlong form, no surrogate, nothing above U+10FFFF.
[[nodiscard]] bool is_valid(std::string_view bytes);

/// Takes the first character off a text that is not empty. A malformed byte is taken alone, as `REPLACEMENT`.
char32_t pop_front(std::string_view& text);

/// Appends a Unicode scalar value.
void append(std::string& text, char32_t character);

}  // namespace ithmoor::utf8
