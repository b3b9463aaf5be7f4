/*
 * Declares an enum through the macro, then checks the names and numbers derived from it and the
 * strictness of parsing.
 */
#include "base/named_enum.h"

#include <gmock/gmock.h>

namespace ithmoor {
namespace {

ITHMOOR_NAMED_ENUM(Season, Spring, Summer,  // a comment is no part of a name
                   Autumn, Winter);

TEST(NamedEnum, KnowsItsNamesAndNumbers) {
    EXPECT_EQ(enum_type_name<Season>, "Season");
    EXPECT_THAT(enum_names<Season>, testing::ElementsAre("Spring", "Summer", "Autumn", "Winter"));
    EXPECT_EQ(from_index<Season>(3), Season::Winter);
    EXPECT_EQ(from_index<Season>(4), std::nullopt);
    // Cut to eight bits, 256 would be 0 and pass for Spring, so the range must be checked on the
    // full number.
    EXPECT_EQ(from_index<Season>(256), std::nullopt);
}

TEST(NamedEnum, ParsesOnlyExactNames) {
    EXPECT_EQ(from_name<Season>("Autumn"), Season::Autumn);
    for (const char* name : {"autumn", " Autumn", "Autum", ""}) EXPECT_EQ(from_name<Season>(name), std::nullopt);
}

}  // namespace
}  // namespace ithmoor
