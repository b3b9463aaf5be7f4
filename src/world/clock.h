#pragma once

#include <cstdint>

// The world's calendar. A moment is a count of milliseconds since 1970-01-01 00:00 UTC.

namespace ithmoor::world::clock {

/// How far local time is behind UTC, all year round.
inline constexpr std::int64_t LOCAL_OFFSET_MS = 10'800'000;
inline constexpr std::int64_t HOUR_MS = 3'600'000;
inline constexpr std::int64_t DAY_MS = 86'400'000;

/// A local date of the proleptic Gregorian calendar. Months and days count from 1.
struct Date {
    std::int32_t year = 1970;
    std::uint32_t month = 1;
    std::uint32_t day = 1;

    bool operator==(const Date&) const = default;
};

/// The local hour of the day, in [0, 24).
[[nodiscard]] float hour_at(std::uint64_t unix_ms);

[[nodiscard]] Date date_at(std::uint64_t unix_ms);

/// 1 for the first of January.
[[nodiscard]] std::uint32_t day_of_year(std::uint64_t unix_ms);

/// How much of the local year has passed, in [0, 1).
[[nodiscard]] double year_fraction(std::uint64_t unix_ms);

/// 1 in high summer, which here is late December, and -1 in late June.
[[nodiscard]] double summerness(std::uint64_t unix_ms);

/// The moment of a local date and hour, clamped to [0, 2^63). The month is 1 to 12; a day or an hour past the end
/// runs on into what follows, and an hour of NaN counts as 0.
[[nodiscard]] std::uint64_t unix_ms_at(Date date, double hour);

}  // namespace ithmoor::world::clock
