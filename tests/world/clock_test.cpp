/*
 * Checks the calendar and the sky that is computed from it. The calendar turns Unix milliseconds
 * into a local date and hour and back, with a fixed offset of three hours, and clamps what it
 * cannot represent. The sky tests build most of their moments with that calendar, so a calendar
 * failure can make them fail as well; read the calendar results first.
 */
#include "world/clock.h"

#include <chrono>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "world/sky.h"

namespace ithmoor::world::clock {
namespace {

// Held as unsigned, so adding 1 to it further down gives the first moment beyond the signed range
// instead of overflowing.
constexpr std::uint64_t LAST_MOMENT = std::numeric_limits<std::int64_t>::max();

TEST(Calendar, LocalTimeIsThreeHoursBehind) {
    EXPECT_EQ(date_at(0), (Date{1969, 12, 31}));
    EXPECT_EQ(hour_at(0), 21.0f);
    EXPECT_EQ(day_of_year(0), 365U);
    // Three in the morning local time is six o'clock UTC, and 6 * 3,600,000 is 21,600,000.
    EXPECT_EQ(unix_ms_at({1970, 1, 1}, 3), 21'600'000U);
    EXPECT_EQ(hour_at(10'800'000), 0.0f);
    // One millisecond before midnight is nearer to 24 than to the float below it, so plain
    // rounding would give 24. The hour has to stay under 24.
    EXPECT_EQ(hour_at(10'799'999), std::nextafter(24.0f, 0.0f));
}

TEST(Calendar, AgreesWithTheStandardLibraryThroughAWholeEra) {
    // The Gregorian calendar repeats after 400 years, which are 146,097 days. Stepping by three
    // days keeps the loop short and still meets every month.
    for (int day = 0; day < 146'097; day += 3) {
        const std::chrono::year_month_day civil{std::chrono::sys_days{std::chrono::days{day}}};
        const Date date{int{civil.year()}, unsigned{civil.month()}, unsigned{civil.day()}};
        const auto midnight = static_cast<std::uint64_t>(day * DAY_MS + LOCAL_OFFSET_MS);
        ASSERT_EQ(date_at(midnight), date) << day;
        ASSERT_EQ(unix_ms_at(date, 0), midnight) << day;
    }
}

TEST(Calendar, LeapYearsHaveADayMore) {
    for (const auto& [year, days] : {std::pair{2023, 365U}, {2024, 366U}, {2000, 366U}, {2100, 365U}}) {
        const std::uint64_t last_noon = unix_ms_at({year, 12, 31}, 12);
        EXPECT_EQ(day_of_year(last_noon), days);
        // Noon on the last day is half a day before the year's end, hence days - 0.5. The year
        // 2000 is a leap year because 400 divides it; 2100 is not.
        EXPECT_DOUBLE_EQ(year_fraction(last_noon), (days - 0.5) / days);
    }
    EXPECT_DOUBLE_EQ(summerness(unix_ms_at({2023, 12, 21}, 0)), 1);
    // Noon on 21 June is 182.5 days before the start of 21 December, exactly half of a 365-day
    // year, so the curve is at its opposite end.
    EXPECT_DOUBLE_EQ(summerness(unix_ms_at({2023, 6, 21}, 12)), -1);
}

TEST(Calendar, OddDatesRunOnOrClamp) {
    // February 2024 has 29 days, so day 31 runs on to 2 March. An hour that is not a number counts
    // as 0.
    EXPECT_EQ(unix_ms_at({2024, 2, 31}, std::nan("")), unix_ms_at({2024, 3, 2}, 0));
    // This is 23:00 UTC on the day before the epoch, a negative time, which clamps to 0.
    EXPECT_EQ(unix_ms_at({1969, 12, 31}, 20), 0U);
    EXPECT_EQ(unix_ms_at({2024, 1, 1}, HUGE_VAL), LAST_MOMENT);
    EXPECT_EQ(unix_ms_at({2024, 1, 1}, -HUGE_VAL), 0U);
    EXPECT_EQ(unix_ms_at({std::numeric_limits<std::int32_t>::max(), 12, 31}, 0), LAST_MOMENT);
    EXPECT_EQ(unix_ms_at({std::numeric_limits<std::int32_t>::min(), 1, 1}, 0), 0U);
}

TEST(Sky, SunAndMoonStandWhereTheFormulasPutThem) {
    const struct {
        std::uint64_t unix_ms;
        SkyPosition sun;
        Moon moon;
    } cases[] = {
        {0, {-24.487841858, 228.142406288}, {-39.249201193, 124.827232376, 0.765952028, 0.449969091}},
        {1'718'971'200'000, {24.460564368, 47.606737679}, {-23.271360455, 221.231798880, 0.491107789, 0.999219799}},
        {1'734'800'000'123, {65.177394613, 264.664660193}, {-44.547843096, 259.409963735, 0.694970209, 0.669457016}},
    };
    constexpr double tolerance = 1e-8;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.unix_ms);
        EXPECT_NEAR(sun_at(each.unix_ms).elevation, each.sun.elevation, tolerance);
        EXPECT_NEAR(sun_at(each.unix_ms).azimuth, each.sun.azimuth, tolerance);
        const Moon moon = moon_at(each.unix_ms);
        EXPECT_NEAR(moon.elevation, each.moon.elevation, tolerance);
        EXPECT_NEAR(moon.azimuth, each.moon.azimuth, tolerance);
        EXPECT_NEAR(moon.phase, each.moon.phase, tolerance);
        EXPECT_NEAR(moon.illumination, each.moon.illumination, tolerance);
    }
    // This moment, 18:14 UTC, is where the phase count starts, so the result is compared exactly
    // and not within a tolerance.
    EXPECT_EQ(moon_at(unix_ms_at({2000, 1, 6}, 15 + 14 / 60.0)).phase, 0);
}

TEST(Sky, DaysAreLongInDecember) {
    // A late hour and midnight are used on purpose as inputs: the times belong to the local day,
    // whichever hour of it is given.
    const SunTimes june = sun_times(unix_ms_at({2024, 6, 21}, 23.9));
    EXPECT_NEAR(june.sunrise, 6.8, 0.05);
    EXPECT_NEAR(june.sunset, 17.5, 0.05);
    const SunTimes december = sun_times(unix_ms_at({2024, 12, 21}, 0));
    EXPECT_NEAR(december.sunrise, 5.3, 0.05);
    EXPECT_NEAR(december.sunset, 18.9, 0.05);
    // Feeding the sunset back into sun_at closes the circle. At -0.833 degrees the sun's upper
    // edge meets the horizon, with refraction counted in.
    EXPECT_NEAR(sun_at(unix_ms_at({2024, 6, 21}, june.sunset)).elevation, -0.833, 1e-5);
}

TEST(Sky, EveryMomentHasOne) {
    // The last two moments do not fit a signed 64-bit number, yet the results must stay within
    // their ranges.
    for (const std::uint64_t moment : {LAST_MOMENT, LAST_MOMENT + 1, std::numeric_limits<std::uint64_t>::max()}) {
        EXPECT_LT(year_fraction(moment), 1);
        EXPECT_LE(std::abs(sun_at(moment).elevation), 90);
        EXPECT_LT(moon_at(moment).azimuth, 360);
        EXPECT_LE(sun_times(moment).sunset, 24);
    }
}

}  // namespace
}  // namespace ithmoor::world::clock
