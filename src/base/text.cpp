/*
 * Sorts characters by their utf8proc category and builds trimming and quoting on that. Both take
 * text apart with `utf8::pop_front`, which turns a malformed byte into U+FFFD, so bad UTF-8 needs
 * no error path here.
 */
#include "base/text.h"

#include <cstdint>

#include <fmt/format.h>
#include <utf8proc.h>

#include "base/utf8.h"

namespace ithmoor {
namespace {

utf8proc_category_t category_of(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

bool is_separator(char32_t character) {
    const utf8proc_category_t category = category_of(character);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

/// Unicode's Grapheme_Extend: marks that would merge with the character before them, even with a quote.
bool is_combining(char32_t character) {
    // Skin-tone modifiers extend a cluster too, but are symbols in their own right.
    return utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->boundclass == UTF8PROC_BOUNDCLASS_EXTEND &&
           category_of(character) != UTF8PROC_CATEGORY_SK;
}

bool is_printable(char32_t character) {
    // Quotes and backslashes pass this test too, so `append_escaped` must pick them out before it
    // asks.
    if (character >= U' ' && character <= U'~') return true;
    switch (category_of(character)) {
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_CF:
        case UTF8PROC_CATEGORY_CN:
        case UTF8PROC_CATEGORY_CO:
        case UTF8PROC_CATEGORY_CS: return false;
        default: return !is_separator(character) && !is_combining(character);
    }
}

void append_escaped(std::string& out, char32_t character) {
    switch (character) {
        case U'"': out += "\\\""; break;
        case U'\\': out += "\\\\"; break;
        case U'\n': out += "\\n"; break;
        case U'\r': out += "\\r"; break;
        case U'\t': out += "\\t"; break;
        case U'\0': out += "\\0"; break;
        default:
            if (is_printable(character)) {
                utf8::append(out, character);
            } else {
                out += fmt::format("\\u{{{:x}}}", std::uint32_t{character});
            }
    }
}

}  // namespace

bool is_white_space(char32_t character) {
    constexpr char32_t next_line = 0x85;
    // The category of tab to carriage return and of U+0085 is control, not separator, so they are
    // named here.
    return (character >= U'\t' && character <= U'\r') || character == next_line || is_separator(character);
}

std::string_view trim(std::string_view text) {
    // One forward pass: `end` moves up after each character that isn't white space, so inner gaps
    // survive. For " a b ", `begin` stays at offset 1 while `end` goes to 2, then 4, which leaves
    // "a b".
    const char* begin = nullptr;
    const char* end = nullptr;
    while (!text.empty()) {
        const char* const character_begin = text.data();
        if (is_white_space(utf8::pop_front(text))) continue;
        if (begin == nullptr) begin = character_begin;
        end = text.data();
    }
    // With nothing but white space, `text` is used up by now and is itself the empty result.
    return begin == nullptr ? text : std::string_view(begin, end);
}

std::optional<std::string> unless_empty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

std::string ascii_lower(std::string_view text) {
    std::string lowered(text);
    for (char& byte : lowered) {
        // Bytes of multi-byte characters lie outside A to Z, so UTF-8 stays intact.
        if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte - 'A' + 'a');
    }
    return lowered;
}

std::string quoted_form(std::string_view text) {
    std::string out = "\"";
    while (!text.empty()) append_escaped(out, utf8::pop_front(text));
    return out + '"';
}

}  // namespace ithmoor
