#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The weather is a function of two seeds and the time, so every client sees the same sky without a word from the
// server. Time is cut into slots, each with one kind of weather that blends in from the slot before.

namespace ithmoor::world::weather {

inline constexpr std::uint64_t SLOT_MS = 1'200'000;
inline constexpr std::uint64_t TRANSITION_MS = 180'000;

/// Snow never comes by itself, only from `settled`.
enum class Kind : std::uint8_t { Clear, Cloudy, Drizzle, Rain, Fog, Storm, Snow };

/// The lower-case word by which scripts know the kind.
[[nodiscard]] std::string_view key(Kind kind);

/// The kind with exactly this key.
[[nodiscard]] std::optional<Kind> from_key(std::string_view text);

/// What there is to draw, each amount from 0 to 1.
struct Look {
    float cloud_cover = 0;
    float rain = 0;
    float fog = 0;
    float lightning = 0;

    bool operator==(const Look&) const = default;
};

struct Weather {
    float intensity = 0;           ///< The strength of `kind`, 0 to 1.
    float previous_intensity = 0;  ///< The strength of `previous`, 0 to 1.
    float transition = 1;          ///< How far `kind` has taken over from `previous`, 0 to 1.
    float wind_dir = 0;            ///< Degrees, 70 to 210.
    float wind_speed = 0;          ///< At least 0.2.
    float wetness = 0;             ///< Of the ground, 0 to 1.
    Kind kind = Kind::Clear;
    Kind previous = Kind::Clear;

    [[nodiscard]] Look look() const;

    bool operator==(const Weather&) const = default;
};

/// The seed of the region with this name: the 64-bit FNV-1a hash of its bytes.
[[nodiscard]] std::uint64_t region_seed(std::string_view name);

[[nodiscard]] Weather weather_at(std::uint64_t region_seed, std::uint64_t unix_ms, std::uint64_t shard_seed);

/// A weather that has held for hours. The intensity is clamped to [0, 1], and NaN counts as 0.
[[nodiscard]] Weather settled(Kind kind, float intensity);

}  // namespace ithmoor::world::weather
