/*
 * Checks that weather is a pure result of region, time and shard seed, and that it changes
 * smoothly. weather_at is compared with fixed results, followed over the borders between slots,
 * and counted over many regions. settled gives the finished state of one kind at one strength, and
 * look turns either sort of Weather into what is seen.
 */
#include "world/weather.h"

#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "world/clock.h"

namespace ithmoor::world::weather {
namespace {

using enum Kind;

// The comparison is exact, so a change to the hashing, the order of the draws or the float
// arithmetic shows up here. The third field is 70/180, which fits a blend that runs evenly over
// the first 180 s of a slot.
TEST(Weather, SeedsAndTimeDecideEverything) {
    // Worked out apart from this code, for region 7 of shard 42, 70 s into a slot.
    const std::pair<std::uint64_t, Weather> cases[] = {
        {1'718'971'270'000,
         {0.486625731f, 0.479433209f, 0.388888896f, 98.7891083f, 10.0251856f, 0.996491075f, Rain, Storm}},
        {1'719'015'670'000,
         {0.899418056f, 0.675345004f, 0.388888896f, 180.50531f, 3.67928743f, 0.544139504f, Clear, Cloudy}},
        {1'720'791'670'000,
         {0.522736847f, 0.336520821f, 0.388888896f, 92.1139679f, 3.24655271f, 0.78591615f, Cloudy, Drizzle}},
        {1'721'368'870'000,
         {0.931558907f, 0.993968427f, 0.388888896f, 89.8338623f, 3.45260525f, 0.123028368f, Fog, Clear}},
        {1'721'946'070'000,
         {0.431564569f, 0.991799891f, 0.388888896f, 142.309921f, 2.18030047f, 0.148326904f, Drizzle, Cloudy}},
        {1'725'942'070'000,
         {0.0059292349f, 0.839363933f, 0.388888896f, 145.823257f, 4.94687748f, 0.975602925f, Storm, Rain}},
    };
    for (const auto& [unix_ms, weather] : cases) EXPECT_EQ(weather_at(7, unix_ms, 42), weather) << unix_ms;
}

TEST(Weather, ASlotBlendsInFromTheOneBefore) {
    // The loop starts at the second slot, since start - 1 would wrap round at 0.
    for (std::uint64_t start = SLOT_MS; start < 200 * SLOT_MS; start += SLOT_MS) {
        const Weather before = weather_at(1, start - 1, 2);
        const Weather after = weather_at(1, start, 2);
        ASSERT_EQ(before.transition, 1.0f);
        ASSERT_EQ(after.transition, 0.0f);
        // At transition 0 the new slot must look just like the old one fully settled, or the sky
        // would jump at the border.
        ASSERT_EQ(after.look(), settled(before.kind, before.intensity).look());
        ASSERT_NEAR(after.wind_speed, before.wind_speed, 1e-4);
        ASSERT_NEAR(after.wetness, before.wetness, 0.01);
    }
    // The first slot has none before it, so it names its own kind and strength as the previous
    // ones and starts dry.
    const Weather first = weather_at(1, 0, 2);
    EXPECT_EQ(std::pair(first.previous, first.previous_intensity), std::pair(first.kind, first.intensity));
    EXPECT_EQ(first.wetness, 0.0f);
}

TEST(Weather, SummerIsStormierThanWinter) {
    // The instant is the same for all thousand regions, so the counts show the spread over
    // regions, not over time. They repeat exactly from run to run.
    const auto per_thousand = [](clock::Date date) {
        std::map<Kind, int> counts;
        for (std::uint64_t region = 0; region < 1000; ++region) {
            ++counts[weather_at(region, clock::unix_ms_at(date, 23), 0).kind];
        }
        return counts;
    };
    // The seasons are those of the southern hemisphere, with winter in June. The maps are not
    // const because operator[] adds a zero for a kind that never came up, as Snow must not.
    std::map<Kind, int> winter = per_thousand({2024, 6, 21});
    std::map<Kind, int> summer = per_thousand({2024, 12, 21});
    EXPECT_NEAR(winter[Clear], 550, 60);
    EXPECT_NEAR(summer[Clear], 300, 60);
    EXPECT_GT(summer[Storm], 2 * winter[Storm]);
    EXPECT_EQ(winter[Snow] + summer[Snow], 0);
}

TEST(Weather, EachKindSettlesInItsOwnWay) {
    // Snow occurs neither in the fixed results nor in the counts above, so this table is what
    // covers it.
    const struct {
        std::string_view key;
        float wind_speed;
        float wetness;
        Look look;
    } at_half_strength[] = {
        {"clear", 2.5f, 0, {0.14f, 0, 0, 0}},
        {"cloudy", 3, 0, {0.75f, 0, 0, 0}},
        {"drizzle", 3.5f, 0.6f, {0.875f, 0.21f, 0.1f, 0}},
        {"rain", 4.75f, 0.9f, {0.95f, 0.625f, 0.12f, 0}},
        {"fog", 1.7f, 0.4f, {0.55f, 0, 0.675f, 0}},
        {"storm", 11.5f, 1, {1, 0.9f, 0.15f, 0.7f}},
        {"snow", 3.5f, 0.6f, {0.9f, 0, 0.2f, 0}},
    };
    for (const auto& each : at_half_strength) {
        SCOPED_TRACE(each.key);
        const Kind kind = from_key(each.key).value();
        EXPECT_EQ(key(kind), each.key);
        const Weather weather = settled(kind, 0.5f);
        // A settled weather has itself as its previous one and transition 1, so nothing is left to
        // blend.
        EXPECT_EQ(weather, (Weather{0.5f, 0.5f, 1, 140, each.wind_speed, each.wetness, kind, kind}));
        EXPECT_FLOAT_EQ(weather.look().cloud_cover, each.look.cloud_cover);
        EXPECT_FLOAT_EQ(weather.look().rain, each.look.rain);
        EXPECT_FLOAT_EQ(weather.look().fog, each.look.fog);
        EXPECT_FLOAT_EQ(weather.look().lightning, each.look.lightning);
    }
}

TEST(Weather, OddArgumentsAreTamed) {
    // Strength is held to at most 1, and a NaN counts as 0.
    EXPECT_EQ(settled(Fog, 2), settled(Fog, 1));
    EXPECT_EQ(settled(Storm, std::nanf("")), settled(Storm, 0));
    // Keys must match to the letter: neither case nor blanks are forgiven.
    for (const char* text : {"Rain", " rain", ""}) EXPECT_EQ(from_key(text), std::nullopt);
}

TEST(Weather, ARegionsSeedIsTheHashOfItsName) {
    EXPECT_EQ(region_seed(""), 0xCBF29CE484222325);
    // This is the 64-bit FNV-1a hash, which xors in a byte and then multiplies.
    EXPECT_EQ(region_seed("foobar"), 0x85944171F73967E8);
    // Bytes must be hashed as unsigned: a sign-extended 0xFF would flip the upper 56 bits too.
    EXPECT_EQ(region_seed("\xFF"), 0xAF64724C8602EB6E);
}

}  // namespace
}  // namespace ithmoor::world::weather
