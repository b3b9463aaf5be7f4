#include "world/sky.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/numeric.h"
#include "world/clock.h"

// The sun follows the low-precision formulas of the Astronomical Almanac, where "days" count from the epoch J2000.0.

namespace ithmoor::world::clock {
namespace {

constexpr double SIN_SITE_LATITUDE = -0.3987490689252462;
constexpr double COS_SITE_LATITUDE = 0.917060074385124;
constexpr double SITE_LONGITUDE = -46.63;

/// The elevation of the sun's centre when its rim, lifted by refraction, touches the horizon.
constexpr double HORIZON_ALTITUDE = -0.833;

/// The new moon of 2000-01-06 18:14 UTC.
constexpr double MOON_EPOCH_MS = 947'182'440'000;
constexpr double SYNODIC_MONTH_DAYS = 29.530588;

constexpr double radians(double degrees) { return degrees * (std::numbers::pi / 180); }
constexpr double degrees(double radians) { return radians * (180 / std::numbers::pi); }

/// Rounding can carry a sine just past 1 when a body passes through the zenith.
double arcsine(double sine) { return std::asin(std::clamp(sine, -1.0, 1.0)); }

/// In radians.
struct Ecliptic {
    double longitude = 0;
    double latitude = 0;
};

/// In radians.
struct Equatorial {
    double right_ascension = 0;
    double declination = 0;
};

double days_since_j2000(std::uint64_t unix_ms) {
    constexpr double julian_date_of_1970 = 2'440'587.5;
    constexpr double julian_date_of_j2000 = 2'451'545;
    return static_cast<double>(unix_ms) / DAY_MS + julian_date_of_1970 - julian_date_of_j2000;
}

double sun_longitude_degrees(double days) {
    const double mean_anomaly = radians(357.528 + 0.9856003 * days);
    const double mean_longitude = 280.46 + 0.9856474 * days;
    return floor_mod(mean_longitude + 1.915 * std::sin(mean_anomaly) + 0.02 * std::sin(2 * mean_anomaly), 360);
}

Equatorial to_equatorial(Ecliptic body, double days) {
    const double obliquity = radians(23.439 - 0.0000004 * days);
    const double sin_obliquity = std::sin(obliquity);
    const double cos_obliquity = std::cos(obliquity);
    const double sin_longitude = std::sin(body.longitude);
    return {.right_ascension = std::atan2(cos_obliquity * sin_longitude - std::tan(body.latitude) * sin_obliquity,
                                          std::cos(body.longitude)),
            .declination = arcsine(std::sin(body.latitude) * cos_obliquity +
                                   std::cos(body.latitude) * sin_obliquity * sin_longitude)};
}

SkyPosition seen_from_site(Equatorial body, double days) {
    const double sidereal_angle = floor_mod(280.46061837 + 360.98564736629 * days, 360);
    const double hour_angle = radians(sidereal_angle + SITE_LONGITUDE) - body.right_ascension;
    const double elevation = arcsine(COS_SITE_LATITUDE * std::cos(body.declination) * std::cos(hour_angle) +
                                     SIN_SITE_LATITUDE * std::sin(body.declination));
    const double from_south = std::atan2(std::sin(hour_angle), std::cos(hour_angle) * SIN_SITE_LATITUDE -
                                                                   std::tan(body.declination) * COS_SITE_LATITUDE);
    return {.elevation = degrees(elevation), .azimuth = floor_mod(degrees(from_south + std::numbers::pi), 360)};
}

/// Bisects for the hour at which the sun crosses the horizon. At the site it does so once in each half of a day.
double horizon_crossing(std::uint64_t midnight, double early_hour, double late_hour) {
    constexpr int halvings = 40;
    const auto height_at = [midnight](double hour) {
        return sun_at(midnight + round_toward_zero<std::uint64_t>(hour * HOUR_MS)).elevation - HORIZON_ALTITUDE;
    };
    const bool rising = height_at(early_hour) < height_at(late_hour);
    for (int halving = 0; halving < halvings; ++halving) {
        const double middle = (early_hour + late_hour) * 0.5;
        const bool still_to_come = (height_at(middle) < 0) == rising;
        (still_to_come ? early_hour : late_hour) = middle;
    }
    return (early_hour + late_hour) * 0.5;
}

}  // namespace

SkyPosition sun_at(std::uint64_t unix_ms) {
    const double days = days_since_j2000(unix_ms);
    return seen_from_site(to_equatorial({.longitude = radians(sun_longitude_degrees(days))}, days), days);
}

SunTimes sun_times(std::uint64_t unix_ms) {
    constexpr double midday = 12.5;
    const std::uint64_t midnight = unix_ms_at(date_at(unix_ms), 0);
    return {.sunrise = horizon_crossing(midnight, 0, midday), .sunset = horizon_crossing(midnight, midday, 24)};
}

Moon moon_at(std::uint64_t unix_ms) {
    const double days = days_since_j2000(unix_ms);
    const double phase = floor_mod((static_cast<double>(unix_ms) - MOON_EPOCH_MS) / DAY_MS / SYNODIC_MONTH_DAYS, 1);
    // The phase is also how far round the ecliptic the moon has run ahead of the sun.
    const Ecliptic place{.longitude = radians(phase * 360 + sun_longitude_degrees(days)),
                         .latitude = radians(5.145 * std::sin(radians(93.272 + 13.22935 * days)))};
    const SkyPosition seen = seen_from_site(to_equatorial(place, days), days);
    return {.elevation = seen.elevation,
            .azimuth = seen.azimuth,
            .phase = phase,
            .illumination = (1 - std::cos(2 * std::numbers::pi * phase)) * 0.5};
}

}  // namespace ithmoor::world::clock
