#include "world/names.h"

#include "base/utf8.h"
#include "world/unicode.h"

namespace ithmoor::world::names {
namespace {

constexpr std::size_t SHORTEST = 3;
constexpr std::size_t LONGEST = 16;

/// With these two names could look the same and differ. Some of them count as letters.
constexpr unicode::Range INVISIBLE[] = {
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x061C, 0x061C},    // Arabic letter mark
    {0x115F, 0x1160},    // Hangul choseong and jungseong fillers
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian variation selectors and vowel separator
    {0x200B, 0x200F},    // zero-width space and joiners, direction marks
    {0x202A, 0x202E},    // bidirectional embeddings and overrides
    {0x2060, 0x206F},    // word joiner and invisible operators
    {0x2800, 0x2800},    // blank Braille pattern
    {0x3164, 0x3164},    // Hangul filler
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // zero-width no-break space
    {0xFFA0, 0xFFA0},    // half-width Hangul filler
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical format controls
    {0xE0000, 0xE0FFF},  // tags and further variation selectors
};

bool is_allowed(char32_t character) {
    if (unicode::contains(INVISIBLE, character)) return false;
    return character == U' ' || character == U'-' || character == U'_' || unicode::is_alphanumeric(character);
}

}  // namespace

std::optional<std::string> sanitize(std::string_view text) {
    std::u32string characters = unicode::normalised(text);
    std::erase_if(characters, [](char32_t character) { return !is_allowed(character); });
    characters.erase(0, characters.find_first_not_of(U' '));
    characters.erase(characters.find_last_not_of(U' ') + 1);
    if (characters.size() < SHORTEST || characters.size() > LONGEST) return std::nullopt;

    std::string name;
    for (const char32_t character : characters) utf8::append(name, character);
    return name;
}

}  // namespace ithmoor::world::names
