/*
 * Converts between moments in UTC and local dates and hours. A moment is first shifted to local
 * time and then split into whole days, which `date_of` turns into a date, and the rest, which
 * gives the hour; `unix_ms_at` goes the other way through `day_number`. The day of the year, the
 * fraction of the year and the summerness are each worked out from the one before. Local time can
 * be negative, so the divisions that split it round down, not toward zero.
 */
#include "world/clock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "base/numeric.h"

namespace ithmoor::world::clock {
namespace {

// Dates follow Hinnant, "chrono-Compatible Low-Level Date Algorithms": a year starts in March, so that the leap day
// ends it. The years of std::chrono stop at 32,767, which a script's moments may pass.
constexpr std::int64_t ERA_YEARS = 400;
// 400 years of 365 days and 97 leap days: 100 - 4 + 1.
constexpr std::int64_t ERA_DAYS = 146'097;
constexpr std::int64_t DAYS_FROM_ERA_START_TO_1970 = 719'468;

// For years 0 to 399 of an era. The leap day that the 400-year rule restores is the era's last
// day, so no start of a year needs it counted.
constexpr std::int64_t days_before_year(std::int64_t year_of_era) {
    return 365 * year_of_era + year_of_era / 4 - year_of_era / 100;
}

// Five months from March have 153 days, and the rounding spreads them as 31, 30, 31, 30, 31: April
// starts after 31 days, May after 61, June after 92.
constexpr std::int64_t days_before_month(std::int64_t months_since_march) { return (153 * months_since_march + 2) / 5; }

Date date_of(std::int64_t days_since_1970) {
    const std::int64_t days = days_since_1970 + DAYS_FROM_ERA_START_TO_1970;
    const std::int64_t era = floor_div(days, ERA_DAYS);
    const std::int64_t day_of_era = days - era * ERA_DAYS;
    // Takes out the leap days so that 365 divides evenly. On the era's last day, 146,096, this is
    // (146,096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, a year too many.
    const std::int64_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36'524 - day_of_era / 146'096) / 365;
    const std::int64_t days_since_march = day_of_era - days_before_year(year_of_era);
    const std::int64_t months_since_march = (5 * days_since_march + 2) / 153;
    const std::int64_t month = (months_since_march + 2) % 12 + 1;
    // January and February still belong to the year that began last March, hence the 1 added.
    return {.year = static_cast<std::int32_t>(era * ERA_YEARS + year_of_era + (month <= 2 ? 1 : 0)),
            .month = static_cast<std::uint32_t>(month),
            .day = static_cast<std::uint32_t>(days_since_march - days_before_month(months_since_march) + 1)};
}

std::int64_t day_number(Date date) {
    const std::int64_t year = std::int64_t{date.year} - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = floor_div(year, ERA_YEARS);
    // The day is simply added, so 32 January comes out as 1 February.
    const std::int64_t days_since_march = days_before_month((std::int64_t{date.month} + 9) % 12) + date.day - 1;
    return era * ERA_DAYS + days_before_year(year - era * ERA_YEARS) + days_since_march - DAYS_FROM_ERA_START_TO_1970;
}

bool is_leap(std::int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Moment 0 becomes -10,800,000, which is 21:00 on 31 December 1969.
std::int64_t local_ms(std::uint64_t unix_ms) { return wrapping_sub(wrap<std::int64_t>(unix_ms), LOCAL_OFFSET_MS); }

}  // namespace

float hour_at(std::uint64_t unix_ms) {
    // The day's last milliseconds would otherwise round up to 24.
    constexpr float last_hour = 23.999998092651367f;
    const double hour = static_cast<double>(floor_mod(local_ms(unix_ms), DAY_MS)) / DAY_MS * 24;
    return std::min(static_cast<float>(hour), last_hour);
}

Date date_at(std::uint64_t unix_ms) { return date_of(floor_div(local_ms(unix_ms), DAY_MS)); }

std::uint32_t day_of_year(std::uint64_t unix_ms) {
    const Date date = date_at(unix_ms);
    // Counting from the same year's 1 January takes in the leap day: 31 December is 366 in a leap
    // year.
    return static_cast<std::uint32_t>(day_number(date) - day_number({.year = date.year, .month = 1, .day = 1}) + 1);
}

double year_fraction(std::uint64_t unix_ms) {
    const double days_passed = (day_of_year(unix_ms) - 1) + static_cast<double>(hour_at(unix_ms)) / 24;
    return days_passed / (is_leap(date_at(unix_ms).year) ? 366 : 365);
}

double summerness(std::uint64_t unix_ms) {
    constexpr double midsummer_day = 354;
    // Scaling by 365 in leap years too makes the curve close smoothly at New Year.
    return std::cos((year_fraction(unix_ms) * 365 - midsummer_day) * (2 * std::numbers::pi) / 365);
}

std::uint64_t unix_ms_at(Date date, double hour) {
    // In 128 bits, as the days of a far year times `DAY_MS` can pass 64 before the clamp.
    const Int128 moment = Int128{day_number(date)} * DAY_MS + round_half_away<std::int64_t>(hour * HOUR_MS);
    return static_cast<std::uint64_t>(
        std::clamp<Int128>(moment + LOCAL_OFFSET_MS, 0, std::numeric_limits<std::int64_t>::max()));
}

}  // namespace ithmoor::world::clock
