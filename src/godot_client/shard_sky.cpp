/*
 * Answers scripts' questions about the sky with free functions, which `ShardSky::bind` registers
 * under the names that scripts call. Those that take a time turn it into whole milliseconds with
 * `moment`, ask `world::clock` or `world::weather`, and pack the answer into a float, a vector or
 * a dictionary. Nothing is kept between calls. The weather of a named region takes two calls:
 * `region_seed` gives the number that `weather` expects as its region.
 */
#include "godot_client/shard_sky.h"

#include <algorithm>
#include <cstdint>

#include "base/numeric.h"
#include "godot_client/put.h"
#include "godot_client/scene_values.h"
#include "world/clock.h"
#include "world/sky.h"
#include "world/weather.h"

namespace ithmoor::godot_client {
namespace sky {
namespace {

namespace clock = world::clock;

using engine::Dictionary;
using map::put;
using world::weather::Kind;

// Drops the fraction, so 1999.9 and 1999 are the same moment.
std::uint64_t moment(double unix_ms) { return round_toward_zero<std::uint64_t>(unix_ms); }

// The elevation is in x and the azimuth in y.
engine::Vector2 sun(double unix_ms) {
    const clock::SkyPosition position = clock::sun_at(moment(unix_ms));
    return to_vector2(position.elevation, position.azimuth);
}

Dictionary moon(double unix_ms) {
    const clock::Moon seen = clock::moon_at(moment(unix_ms));
    Dictionary result;
    put(result, "phase", seen.phase);
    put(result, "illumination", seen.illumination);
    put(result, "elevation", seen.elevation);
    put(result, "azimuth", seen.azimuth);
    return result;
}

// Sunrise is in x and sunset in y.
engine::Vector2 sun_times(double unix_ms) {
    const clock::SunTimes times = clock::sun_times(moment(unix_ms));
    return to_vector2(times.sunrise, times.sunset);
}

double hour(double unix_ms) { return static_cast<double>(clock::hour_at(moment(unix_ms))); }

Dictionary date(double unix_ms) {
    const clock::Date local = clock::date_at(moment(unix_ms));
    Dictionary result;
    put(result, "year", local.year);
    put(result, "month", local.month);
    put(result, "day", local.day);
    put(result, "day_of_year", clock::day_of_year(moment(unix_ms)));
    return result;
}

double unix_ms_at(std::int64_t year, std::int64_t month, std::int64_t day, double local_hour) {
    // Months and days out of range are pulled in, not refused: month 13 becomes 12, and month -3
    // saturates to 0 and is then raised to 1. The day's limit is 31 whatever the month, so day 31
    // of month 2 is passed on as it is. The year is wrapped to 32 bits instead.
    const clock::Date local{.year = wrap<std::int32_t>(year),
                            .month = std::clamp(saturate<std::uint32_t>(month), 1U, 12U),
                            .day = std::clamp(saturate<std::uint32_t>(day), 1U, 31U)};
    return static_cast<double>(clock::unix_ms_at(local, local_hour));
}

double year_fraction(double unix_ms) { return clock::year_fraction(moment(unix_ms)); }

double summerness(double unix_ms) { return clock::summerness(moment(unix_ms)); }

// Scripts' integers are signed, so a seed of 2^63 or more reaches them as a negative number.
// `weather` wraps it back to the same bits, so scripts must pass it on unchanged.
std::int64_t region_seed(std::string_view name) { return wrap<std::int64_t>(world::weather::region_seed(name)); }

Dictionary weather_dict(const world::weather::Weather& weather) {
    const world::weather::Look look = weather.look();
    Dictionary result;
    // `key` is found through the namespace of `Kind`. Scripts get the kind as a name, not as a
    // number.
    put(result, "kind", engine::constant_name(key(weather.kind)));
    put(result, "intensity", weather.intensity);
    put(result, "previous", engine::constant_name(key(weather.previous)));
    put(result, "previous_intensity", weather.previous_intensity);
    put(result, "transition", weather.transition);
    put(result, "wind_dir", weather.wind_dir);
    put(result, "wind_speed", weather.wind_speed);
    put(result, "wetness", weather.wetness);
    put(result, "cloud_cover", look.cloud_cover);
    put(result, "rain", look.rain);
    put(result, "fog", look.fog);
    put(result, "lightning", look.lightning);
    return result;
}

Dictionary weather(std::int64_t region, double unix_ms, std::int64_t shard) {
    return weather_dict(
        world::weather::weather_at(wrap<std::uint64_t>(region), moment(unix_ms), wrap<std::uint64_t>(shard)));
}

Dictionary forced_weather(std::string_view kind_key, double intensity) {
    // An unknown key means clear weather, with the given intensity still passed on.
    const Kind kind = world::weather::from_key(kind_key).value_or(Kind::Clear);
    return weather_dict(settled(kind, static_cast<float>(intensity)));
}

}  // namespace
}  // namespace sky

void ShardSky::bind(engine::Binder<ShardSky> shard_sky) {
    shard_sky.method<&sky::sun>("sun", {"unix_ms"});
    shard_sky.method<&sky::moon>("moon", {"unix_ms"});
    shard_sky.method<&sky::sun_times>("sun_times", {"unix_ms"});
    shard_sky.method<&sky::hour>("hour", {"unix_ms"});
    shard_sky.method<&sky::date>("date", {"unix_ms"});
    shard_sky.method<&sky::unix_ms_at>("unix_ms_at", {"year", "month", "day", "hour"});
    shard_sky.method<&sky::year_fraction>("year_fraction", {"unix_ms"});
    shard_sky.method<&sky::summerness>("summerness", {"unix_ms"});
    shard_sky.method<&sky::region_seed>("region_seed", {"name"});
    shard_sky.method<&sky::weather>("weather", {"region_seed", "unix_ms", "shard_seed"});
    shard_sky.method<&sky::forced_weather>("forced_weather", {"kind", "intensity"});
}

}  // namespace ithmoor::godot_client
