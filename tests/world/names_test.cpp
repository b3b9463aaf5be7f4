#include "world/names.h"

#include <gtest/gtest.h>

namespace ithmoor::world::names {
namespace {

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int count = 0; count < times; ++count) all += text;
    return all;
}

TEST(Names, LettersAndDigitsOfEveryScriptStay) {
    for (const char* name : {
             "a  b", "-x_", "R2D2",
             "\u3055\u304F\u3089\u685C",  // kana and kanji
             "\u0661\u2167\u00BD",        // the three categories of numbers
             "\u0915\u093F\u0930\u0923",  // a vowel sign that is Alphabetic but no letter
             "\uAC00\u11A7\uAC00",        // a vowel that does not join its syllable
             "\uFB01\uFF21\U00020000",    // compatibility forms, and a letter of four bytes
         }) {
        EXPECT_EQ(sanitize(name), name);
    }
}

TEST(Names, AreComposedFilteredAndTrimmed) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  Ana  ", "Ana"},
        {"! -x- ?", "-x-"},
        {"Zoe\u0308", "Zo\u00EB"},
        {"Vie\u0302\u0323t", "Vi\u1EC7t"},
        {"ab\u1100\u1161\u11A8", "ab\uAC01"},
        {"ab\u1100\u200B\u1161", "ab\u1100\u1161"},
        {"Jo\u200Bh\u3164n\u115F\uFFA0", "John"},
        {"O'Ne\ti\u00A0l.@\U0001F600", "ONeil"},
        {"ab\xFFq\u0301", "abq"},
    };
    for (const auto& [typed, name] : cases) EXPECT_EQ(sanitize(typed), name);
}

TEST(Names, HaveThreeToSixteenCharacters) {
    EXPECT_TRUE(sanitize(repeated("\u00C5", 16)));
    EXPECT_FALSE(sanitize(repeated("a", 17)));
    for (const char* text : {"", "   ", " Al ", "\u3164 \u3164 \u3164"}) EXPECT_FALSE(sanitize(text));
    EXPECT_EQ(sanitize("qqq" + repeated("\u0301\u0323", 50'000)), "qqq");
}

}  // namespace
}  // namespace ithmoor::world::names
