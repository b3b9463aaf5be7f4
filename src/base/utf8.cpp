/*
 * Reads and writes UTF-8 one character at a time. One decoding step serves two policies:
 * `is_valid` stops at the first malformed byte, while `pop_front` replaces it and goes on.
 */
#include "base/utf8.h"

#include <array>
#include <optional>

#include <utf8proc.h>

namespace ithmoor::utf8 {
namespace {

constexpr char32_t LAST_ASCII = 0x7F;

std::optional<char32_t> try_pop_front(std::string_view& text) {
    // `front()` needs at least one byte, so callers check for an empty text first.
    if (const char32_t first = static_cast<unsigned char>(text.front()); first <= LAST_ASCII) {
        text.remove_prefix(1);
        return first;
    }
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                     static_cast<utf8proc_ssize_t>(text.size()), &character);
    // The text is still untouched here, which lets `pop_front` drop just the one byte.
    if (length <= 0) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(length));
    return static_cast<char32_t>(character);
}

}  // namespace

bool is_valid(std::string_view bytes) {
    while (!bytes.empty()) {
        if (!try_pop_front(bytes)) return false;
    }
    return true;
}

char32_t pop_front(std::string_view& text) {
    if (const auto character = try_pop_front(text)) return *character;
    // Skipping a single byte keeps what follows readable: C3 followed by "A" gives U+FFFD, then
    // "A".
    text.remove_prefix(1);
    return REPLACEMENT;
}

void append(std::string& text, char32_t character) {
    if (character <= LAST_ASCII) return text.push_back(static_cast<char>(character));
    std::array<utf8proc_uint8_t, 4> bytes{};
    const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
    text.append(bytes.begin(), bytes.begin() + length);
}

}  // namespace ithmoor::utf8
