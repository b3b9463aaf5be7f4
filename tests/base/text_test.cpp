/*
 * Checks the text helpers on the edges of Unicode: malformed UTF-8, white space beyond ASCII, and
 * characters that must be escaped to be seen.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "base/utf8.h"

namespace ithmoor {
namespace {

using namespace std::string_view_literals;

TEST(Utf8, RefusesMalformedBytes) {
    EXPECT_TRUE(utf8::is_valid("a\0é€\U0010FFFF"sv));
    // Among these are overlong forms, a surrogate, a number above U+10FFFF and sequences cut
    // short.
    for (const char* bytes : {"\xC3\x28", "\xC0\x80", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82",
                              "\x80", "\xF0\x8F\xBF\xBF", "\xFF"}) {
        EXPECT_FALSE(utf8::is_valid(bytes)) << quoted_form(bytes);
    }
}

TEST(Text, WhiteSpaceIsUnicodes) {
    int count = 0;
    for (char32_t character = 0; character <= 0x10FFFF; ++character) count += is_white_space(character) ? 1 : 0;
    EXPECT_EQ(count, 25);
    EXPECT_EQ(trim("\u3000\t a b\u00A0\xC2\x85\n"), "a b");
    // The zero-width space is invisible but lacks Unicode's White_Space property, so it stays.
    EXPECT_EQ(trim("\u200Bx"), "\u200Bx");
    EXPECT_EQ(trim(" \r\n"), "");
}

TEST(Text, LowersOnlyAscii) { EXPECT_EQ(ascii_lower("@AZ[É"), "@az[É"); }

TEST(Text, QuotesWhatCannotBeShown) {
    EXPECT_EQ(quoted_form("a \"b\" \\ é'"), R"("a \"b\" \\ é'")");
    // The `sv` suffix keeps the text going past its null byte.
    EXPECT_EQ(quoted_form("\n\r\t\0\x1B\u00A0\u200B"sv), R"("\n\r\t\0\u{1b}\u{a0}\u{200b}")");
    EXPECT_EQ(quoted_form("e\u0308\u0903\U0001F3FB"), "\"e\\u{308}\u0903\U0001F3FB\"");
}

}  // namespace
}  // namespace ithmoor
