/*
 * Brings UTF-8 text to its composed normal form and tells which characters are alphanumeric. The
 * text is decoded and decomposed, its combining marks are sorted, and the result is composed
 * again. The steps must run in this order, because composition relies on marks that are already in
 * canonical order.
 */
#include "world/unicode.h"

#include <algorithm>
#include <array>
#include <vector>

#include <utf8proc.h>

#include "base/utf8.h"

namespace ithmoor::world::unicode {
namespace {

using CodePoint = utf8proc_int32_t;

// utf8proc also decomposes a single character when given UTF8PROC_COMPOSE, so one set of options
// serves both steps.
constexpr auto NFC = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);

int combining_class(CodePoint character) { return utf8proc_get_property(character)->combining_class; }

std::vector<CodePoint> decomposed(std::string_view text) {
    std::vector<CodePoint> characters;
    // Unicode promises that no canonical decomposition will ever be longer.
    std::array<CodePoint, 4> parts{};
    while (!text.empty()) {
        const auto character = static_cast<CodePoint>(utf8::pop_front(text));
        const auto count = utf8proc_decompose_char(character, parts.data(), std::ssize(parts), NFC, nullptr);
        characters.insert(characters.end(), parts.begin(), parts.begin() + count);
    }
    return characters;
}

/// Puts each run of combining marks in canonical order. utf8proc's own sort is quadratic in the length of a run.
void order_marks(std::vector<CodePoint>& characters) {
    const auto is_mark = [](CodePoint character) { return combining_class(character) != 0; };
    for (auto run_end = characters.begin(); run_end != characters.end();) {
        // Without another mark both ends of the run reach the end of the text, the sort has
        // nothing to do and the loop stops.
        const auto run = std::find_if(run_end, characters.end(), is_mark);
        run_end = std::find_if_not(run, characters.end(), is_mark);
        // Marks of equal class must keep their order, since swapping them would make a different
        // text.
        std::stable_sort(run, run_end,
                         [](CodePoint a, CodePoint b) { return combining_class(a) < combining_class(b); });
    }
}

std::u32string composed(std::vector<CodePoint> characters) {
    // utf8proc 2.8 swallows this vowel after a Hangul syllable. It joins nothing before it, so a piece may start there.
    constexpr CodePoint jungseong_o_yae = 0x11A7;
    std::u32string text;
    for (auto piece = characters.begin(); piece != characters.end();) {
        // The search starts one past the piece's first character, so a piece that begins with the
        // vowel does not find it again and the loop always advances.
        const auto piece_end = std::find(piece + 1, characters.end(), jungseong_o_yae);
        // utf8proc composes in place and returns the new length, so only that much of the piece is
        // copied.
        text.append(piece, piece + utf8proc_normalize_utf32(&*piece, piece_end - piece, NFC));
        piece = piece_end;
    }
    return text;
}

}  // namespace

bool contains(std::span<const Range> ranges, char32_t character) {
    const auto range =
        std::partition_point(ranges.begin(), ranges.end(), [character](Range each) { return each.last < character; });
    // The range found may begin after the character: with 10 to 20 and 30 to 40, looking for 25
    // finds the second.
    return range != ranges.end() && range->first <= character;
}

bool is_alphanumeric(char32_t character) {
    switch (utf8proc_category(static_cast<CodePoint>(character))) {
        case UTF8PROC_CATEGORY_ND:
        case UTF8PROC_CATEGORY_NL:
        case UTF8PROC_CATEGORY_NO: return true;
        default: return contains(alphabetic_ranges(), character);
    }
}

std::u32string normalised(std::string_view text) {
    std::vector<CodePoint> characters = decomposed(text);
    order_marks(characters);
    return composed(std::move(characters));
}

}  // namespace ithmoor::world::unicode
