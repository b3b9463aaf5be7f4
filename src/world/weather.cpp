/*
 * Works out the weather from seeds and the time alone, keeping no state between calls. Time is cut
 * into slots, and each gets one spell, chosen by smooth noise, the season and the hour. The
 * weather at a moment blends the previous slot's spell into the current one, and the ground's
 * wetness comes from replaying the slots just before. One table of traits turns a kind and its
 * intensity into wind, wetness and looks, for computed and forced weather alike.
 */
#include "world/weather.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/lerp.h"
#include "base/named_enum.h"
#include "base/smoothstep.h"
#include "base/splitmix.h"
#include "world/clock.h"
#include "world/curve.h"

namespace ithmoor::world::weather {
namespace {

// The noise takes this long to glide from one random value to the next: 100 minutes here, 180 for
// fog and 120 for wind.
constexpr std::uint64_t KIND_NOISE_MS = 6'000'000;
constexpr std::uint64_t FOG_NOISE_MS = 10'800'000;
constexpr std::uint64_t WIND_NOISE_MS = 7'200'000;
constexpr std::uint64_t WET_HISTORY_SLOTS = 12;

constexpr double PREVAILING_WIND_DIR = 140;
constexpr double WIND_DIR_SPREAD = 140;
constexpr float LEAST_WIND_SPEED = 0.2f;

/// An amount that grows with the weather's intensity.
template <class Float>
struct Ramp {
    Float base = 0;
    Float gain = 0;

    // Rain at an intensity of 0.5 pushes the wind by 1 + 2.5 * 0.5 = 2.25.
    [[nodiscard]] constexpr Float at(Float intensity) const { return base + gain * intensity; }
};

struct Traits {
    std::string_view key;
    Ramp<float> wind_push;
    Ramp<double> wetness;
    Ramp<float> cloud_cover;
    Ramp<float> rain;
    Ramp<float> fog;
    Ramp<float> lightning;
};

// clang-format off
constexpr std::array<Traits, index_of(Kind::Snow) + 1> TRAITS{{
    // key      wind push  wetness     cloud cover     rain            fog             lightning
    {"clear",   {},        {},         {0.08f, 0.12f}, {},             {},             {}},
    {"cloudy",  {0.5f},    {},         {0.55f, 0.4f},  {},             {},             {}},
    {"drizzle", {1},       {0.5, 0.2}, {0.8f, 0.15f},  {0.12f, 0.18f}, {0.1f},         {}},
    {"rain",    {1, 2.5f}, {0.8, 0.2}, {0.9f, 0.1f},   {0.4f, 0.45f},  {0.12f},        {}},
    {"fog",     {-0.8f},   {0.3, 0.2}, {0.55f},        {},             {0.35f, 0.65f}, {}},
    {"storm",   {5, 8},    {1},        {1},            {0.8f, 0.2f},   {0.15f},        {0.4f, 0.6f}},
    {"snow",    {1},       {0.6},      {0.9f},         {},             {0.2f},         {}},
}};
// clang-format on

/// The share of time for which the weather is this kind or a fairer one. Storms take the rest.
struct Band {
    Kind kind{};
    double winter_share = 0;
    double summer_share = 0;
};

// The shares add up as they go down, so each column must rise. Cloudy has 0.84 - 0.55 = 0.29 of
// the winter, and storms have 0.007 of the winter but 0.047 of the summer, before afternoon heat.
// Fog is drawn separately, and snow is never drawn, only forced.
constexpr Band BANDS[] = {
    {Kind::Clear, 0.55, 0.30},
    {Kind::Cloudy, 0.84, 0.58},
    {Kind::Drizzle, 0.92, 0.72},
    {Kind::Rain, 0.993, 0.953},
};

/// (share of time, level that the noise stays under for that share). Blended noise bunches round its middle.
constexpr CurveKey SHARE_CURVE[] = {
    {0, 0},         {0.05, 0.0989}, {0.1, 0.1583}, {0.25, 0.2994}, {0.4, 0.4217},  {0.5, 0.5},     {0.6, 0.5784},
    {0.75, 0.7008}, {0.8, 0.7444},  {0.9, 0.8418}, {0.95, 0.9009}, {0.98, 0.9463}, {0.99, 0.9662}, {1, 1},
};

/// The independent noises that one seed drives.
enum class Stream : std::uint8_t { Kind = 1, Fog, WindDir, WindSpeed };

/// The weather of one slot. The intensity is from 0 to 1.
struct Spell {
    Kind kind{};
    float intensity = 0;

    // The rows of TRAITS must stand in the order of Kind, because the kind is used as the row's
    // index.
    [[nodiscard]] const Traits& traits() const { return TRAITS[index_of(kind)]; }
    [[nodiscard]] float wind_push() const { return traits().wind_push.at(intensity); }
    [[nodiscard]] double wetness() const { return traits().wetness.at(static_cast<double>(intensity)); }

    [[nodiscard]] Look look() const {
        return {.cloud_cover = traits().cloud_cover.at(intensity),
                .rain = traits().rain.at(intensity),
                .fog = traits().fog.at(intensity),
                .lightning = traits().lightning.at(intensity)};
    }
};

/// Between 0 and 1, with NaN as 0: a forced weather may come from any number a script passes.
template <class Float>
Float clamp01_nan_as_zero(Float value) {
    // The test for NaN has to come first, since std::clamp would hand a NaN back unchanged.
    return std::isnan(value) ? 0 : std::clamp<Float>(value, 0, 1);
}

float eased(float transition) { return static_cast<float>(smoothstep(static_cast<double>(transition))); }

std::uint64_t hash_at(std::uint64_t key, std::uint64_t index) {
    // Adding GAMMA keeps key 0 at index 0 from giving mix a zero, which it would return as zero.
    // The sums and products may overflow, as unsigned arithmetic wraps.
    return SplitMix64::mix(key + SplitMix64::GAMMA + index * 0xBF58476D1CE4E5B9);
}

double unit_at(std::uint64_t key, std::uint64_t index) {
    // Keeps the top 53 bits, as many as a double holds exactly, so the result cannot round up to
    // 1.
    return static_cast<double>(hash_at(key, index) >> 11) * 0x1p-53;
}

/// Glides from one random value in [0, 1) to the next over each period.
double value_noise(std::uint64_t seed, Stream stream, std::uint64_t unix_ms, std::uint64_t period_ms) {
    // Each stream gets a key of its own, so the noises of one seed do not move together.
    const std::uint64_t key = hash_at(seed, index_of(stream));
    const std::uint64_t period = unix_ms / period_ms;
    const double progress = static_cast<double>(unix_ms % period_ms) / static_cast<double>(period_ms);
    // The end value of one period is the start value of the next, so the noise has no jumps.
    return lerp(unit_at(key, period), unit_at(key, period + 1), smoothstep(progress));
}

// A share of 0.25 gives the level 0.2994. Using the share itself as the level would make the outer
// bands too rare.
double noise_level_for(double share_of_time) { return curve_at(SHARE_CURVE, clamp01_nan_as_zero(share_of_time)); }

/// 1 at the peak hour, falling evenly to 0 at `reach` hours either side.
double nearness(double hour, double peak, double reach) { return 1 - std::min(std::abs(hour - peak) / reach, 1.0); }

/// The band that a noise level falls in; the higher in its band, the stronger the weather.
Spell spell_for(double level, double summer) {
    const auto between = [level](Kind kind, double low, double high) {
        return Spell{kind, static_cast<float>(clamp01_nan_as_zero((level - low) / (high - low)))};
    };
    double low = 0;
    for (const Band& band : BANDS) {
        // With summer at 0.6 the clear band's share is 0.4, so the band ends at level 0.4217. A
        // level of 0.21 is then clear weather with an intensity of about 0.5.
        const double high = noise_level_for(lerp(band.winter_share, band.summer_share, summer));
        if (level < high) return between(band.kind, low, high);
        low = high;
    }
    // No band held the level, so it lies in what is left up to 1.
    return between(Kind::Storm, low, 1);
}

/// Fog is likeliest on winter mornings.
std::optional<Spell> fog_at(std::uint64_t seed, std::uint64_t slot_start, double summer, double hour) {
    const double winter = 1 - summer;
    // At 6:30 this is 0.46 + 0.006 in midwinter but only 0.015 + 0.006 in midsummer. More than 4
    // hours away from that, just the 0.006 remains.
    const double chance = (0.25 + 0.75 * winter) * (0.06 + 0.4 * winter) * smoothstep(nearness(hour, 6.5, 4)) + 0.006;
    const double threshold = noise_level_for(chance);
    const double level = value_noise(seed, Stream::Fog, slot_start, FOG_NOISE_MS);
    if (level >= threshold) return std::nullopt;
    // The further the level lies below the threshold, the thicker the fog. The lower limit on the
    // divisor rules out a division by zero.
    return Spell{Kind::Fog, clamp01_nan_as_zero(static_cast<float>(1 - level / std::max(threshold, 0.000001)))};
}

Spell slot_state(std::uint64_t seed, std::uint64_t slot_start) {
    // Takes -1 to 0 and 1 to 1, the scale on which the bands are blended.
    const double summer = (clock::summerness(slot_start) + 1) * 0.5;
    const auto hour = static_cast<double>(clock::hour_at(slot_start));
    // Lifts the level by up to 0.06 at 16:00 in high summer, toward rain and storms. Nothing is
    // added before 12:30 or after 19:30.
    const double afternoon_heat = 0.06 * summer * nearness(hour, 16, 3.5);
    const double level = value_noise(seed, Stream::Kind, slot_start, KIND_NOISE_MS) + afternoon_heat;
    // The heat can carry the level past 1, where the bands end, so it is capped just below.
    const Spell spell = spell_for(std::min(level, 0.9999), summer);
    // Fog only takes the place of dry weather, so rain, drizzle and storms are never hidden by it.
    const bool dry = spell.kind == Kind::Clear || spell.kind == Kind::Cloudy;
    return dry ? fog_at(seed, slot_start, summer, hour).value_or(spell) : spell;
}

/// The ground's wetness after some time under a spell. It soaks ten times faster than it dries.
double wetness_after(double wetness, Spell spell, std::uint64_t duration_ms) {
    const double target = spell.wetness();
    const double time_constant_s = target > wetness ? 240 : 2400;
    // Closes about 63% of the gap to the target in each time constant, 4 minutes when soaking and
    // 40 when drying. It never overshoots, and a duration of 0 leaves the wetness as it was.
    return target + (wetness - target) * std::exp(-(static_cast<double>(duration_ms) / 1000) / time_constant_s);
}

double wetness_at_start_of(std::uint64_t slot, std::uint64_t seed) {
    double wetness = 0;
    // The replay starts from dry ground at most 12 slots back. The minimum keeps the unsigned
    // subtraction from wrapping: slot 5 starts at 0, and slot 20 at 8.
    for (std::uint64_t past = slot - std::min(slot, WET_HISTORY_SLOTS); past < slot; ++past) {
        wetness = wetness_after(wetness, slot_state(seed, past * SLOT_MS), SLOT_MS);
    }
    return wetness;
}

// Noise from 0 to 1 swings the direction from 70 to 210, with the prevailing 140 in the middle.
float wind_dir(double noise) { return static_cast<float>(PREVAILING_WIND_DIR + WIND_DIR_SPREAD * (noise - 0.5)); }

float wind_speed(double noise, float push) {
    // The noise alone gives 1 to 4. Fog takes 0.8 off, so a noise of 0.5 gives 2.5 - 0.8 = 1.7.
    return std::max(LEAST_WIND_SPEED, static_cast<float>(1 + 3 * noise) + push);
}

}  // namespace

std::string_view key(Kind kind) { return TRAITS[index_of(kind)].key; }

std::optional<Kind> from_key(std::string_view text) {
    for (std::size_t index = 0; index < TRAITS.size(); ++index) {
        // The row's index is the kind, the reverse of the lookup in key. The text must match
        // exactly.
        if (TRAITS[index].key == text) return static_cast<Kind>(index);
    }
    return std::nullopt;
}

Look Weather::look() const {
    // The intensities are clamped here too, because a Weather may hold values that did not come
    // from this code.
    const Look from = Spell{previous, clamp01_nan_as_zero(previous_intensity)}.look();
    const Look to = Spell{kind, clamp01_nan_as_zero(intensity)}.look();
    const float weight = eased(transition);
    return {.cloud_cover = lerp(from.cloud_cover, to.cloud_cover, weight),
            .rain = lerp(from.rain, to.rain, weight),
            .fog = lerp(from.fog, to.fog, weight),
            .lightning = lerp(from.lightning, to.lightning, weight)};
}

std::uint64_t region_seed(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325;
    // The cast makes the hash the same on every platform: where char is signed, a byte from 0x80
    // up would otherwise be extended to 64 bits with its sign.
    for (const char byte : name) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001B3;
    return hash;
}

Weather weather_at(std::uint64_t region_seed, std::uint64_t unix_ms, std::uint64_t shard_seed) {
    // Mixes both seeds, so that one region has different weather on different shards.
    const std::uint64_t seed = hash_at(shard_seed, region_seed);
    const std::uint64_t slot = unix_ms / SLOT_MS;
    const std::uint64_t ms_into_slot = unix_ms % SLOT_MS;
    const Spell current = slot_state(seed, slot * SLOT_MS);
    // The first slot has none before it, and slot - 1 would wrap, so it blends from itself.
    const Spell previous = slot == 0 ? current : slot_state(seed, (slot - 1) * SLOT_MS);
    // Rises from 0 at the start of the slot and stays at 1 once TRANSITION_MS has passed.
    const auto transition = static_cast<float>(std::min(static_cast<double>(ms_into_slot) / TRANSITION_MS, 1.0));
    // Eased with the same weight as the looks, so the wind picks up together with the clouds and
    // rain.
    const float wind_push = lerp(previous.wind_push(), current.wind_push(), eased(transition));
    // The wind noises are read at the moment itself, not at the slot's start, so the wind keeps
    // shifting while the kind and intensity hold still.
    return {.intensity = current.intensity,
            .previous_intensity = previous.intensity,
            .transition = transition,
            .wind_dir = wind_dir(value_noise(seed, Stream::WindDir, unix_ms, WIND_NOISE_MS)),
            .wind_speed = wind_speed(value_noise(seed, Stream::WindSpeed, unix_ms, WIND_NOISE_MS), wind_push),
            .wetness = static_cast<float>(wetness_after(wetness_at_start_of(slot, seed), current, ms_into_slot)),
            .kind = current.kind,
            .previous = previous.kind};
}

// Describes a weather that has already lasted: the transition is over, both spells are the same,
// so there is nothing to blend, and the ground is as wet as the spell will make it. The middling
// noise gives the direction 140 and a speed of 2.5 before the push.
Weather settled(Kind kind, float intensity) {
    constexpr double middling_noise = 0.5;
    const Spell spell{kind, clamp01_nan_as_zero(intensity)};
    return {.intensity = spell.intensity,
            .previous_intensity = spell.intensity,
            .transition = 1,
            .wind_dir = wind_dir(middling_noise),
            .wind_speed = wind_speed(middling_noise, spell.wind_push()),
            .wetness = static_cast<float>(spell.wetness()),
            .kind = kind,
            .previous = kind};
}

}  // namespace ithmoor::world::weather
