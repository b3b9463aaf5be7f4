#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toon/look/styles.h"

namespace ithmoor::toon {

struct WornItem {
    std::string slot;         ///< Carried along, but decides nothing.
    std::string kind;         ///< The name of the item's kind, such as "Tunic".
    std::uint32_t color = 0;  ///< 0xRRGGBB.

    static constexpr std::uint32_t COLOR_MASK = 0xFFFFFF;

    friend bool operator==(const WornItem&, const WornItem&) = default;
};

/// What a body's measures are made from, each normally from 0 to 1.
struct Sliders {
    float stoutness = 0;
    float bust = 0;
    float height = 0;
    float leg_length = 0;

    friend constexpr bool operator==(const Sliders&, const Sliders&) = default;
};

struct FaceChoice {
    EyeStyle eye{};
    BrowStyle brow{};
    NoseStyle nose{};
    MouthStyle mouth{};

    friend constexpr bool operator==(const FaceChoice&, const FaceChoice&) = default;
};

/// What tells two mouths of one style apart.
struct MouthTune {
    float width = 1;   ///< A factor, 0.85 to 1.15.
    float rise = 0;    ///< Metres, within 0.0025 of 0.
    float slant = 0;   ///< How far one corner rises and the other sinks, in half widths, within 0.08 of 0.
    float droop = 1;   ///< A factor of the curvature, 0.75 to 1.25.
    float weight = 1;  ///< A factor of the line's thickness, 0.85 to 1.15.
    float side = 1;    ///< 1 or -1, which mirrors whatever is lopsided.
};

/// A character's appearance. What it leaves open is drawn from its seed, so one look is the same figure on every
/// machine. Any value of any field is fine.
struct Look {
    // Colours and styles.
    std::uint8_t skin = 0;         ///< A skin tone; past the first few, the numbers count through all the tones.
    std::uint8_t hair_style = 0;   ///< One of six styles that suit the frame, unless `hair` names one.
    std::uint8_t hair_color = 0;   ///< Also steers baldness and freckles.
    std::uint8_t beard_style = 0;  ///< A `Beard`, never on the feminine frame. A full or long one wants a bolder mouth.
    std::uint8_t face_style = 0;   ///< Taken modulo four: the family of faces that the seed chooses from.
    std::uint8_t eye_color = 0;    ///< Counted round the iris colours.
    // The body.
    std::uint8_t body_frame = 0;  ///< A `Frame`; larger numbers count as the last.
    std::uint8_t build = 0;       ///< From slight to stout: drives stoutness and bust.
    std::uint8_t height = 0;      ///< 0 leaves it to the seed.
    // Styles picked outright.
    std::uint8_t hair = 0;   ///< A `Hair` counted from 1; any other value leaves it to `hair_style`.
    std::uint8_t brows = 0;  ///< A `BrowStyle` counted from 1; 0 leaves it to the seed.
    std::uint8_t nose = 0;   ///< Likewise a `NoseStyle`.
    std::uint8_t mouth = 0;  ///< Likewise a `MouthStyle`.
    std::vector<WornItem> worn;
    std::string role;                ///< A free text; see `parse_role`.
    std::optional<Sliders> pinned;   ///< Replaces the derived sliders.
    std::optional<Hair> hair_force;  ///< Wins over `hair` and `hair_style`.

    /// What `roll` draws from: FNV-1a of the eight bytes from `skin` to `build`, mixed once more.
    [[nodiscard]] std::uint32_t seed() const;

    [[nodiscard]] Frame frame() const;

    /// Always safe to build from: a pinned NaN gives way to the derived value, and the rest are held to -0.25..2.
    [[nodiscard]] Sliders sliders() const;

    [[nodiscard]] FaceChoice face() const;
    [[nodiscard]] Hair effective_hair() const;
    [[nodiscard]] Beard beard() const;
    [[nodiscard]] Mark mark() const;
    [[nodiscard]] MouthTune mouth_tune() const;
    [[nodiscard]] AgeLines age_lines() const;

    /// Every field written out, so that two looks read the same only if they are the same. It heads the cache keys that
    /// scripts see: `Look { skin: 2, ..., worn: [], role: "guard", pinned: None, hair_force: Some(Bob) }`.
    [[nodiscard]] std::string text() const;

    friend bool operator==(const Look&, const Look&) = default;
};

struct LookByte {
    std::string_view name;  ///< In the text form and in a script's dictionary.
    std::uint8_t Look::*field;
};

// clang-format off
/// In the order of the fields.
inline constexpr std::array<LookByte, 13> LOOK_BYTES{{
    // Colours and styles.
    {"skin",        &Look::skin},        {"hair_style", &Look::hair_style}, {"hair_color", &Look::hair_color},
    {"beard_style", &Look::beard_style}, {"face_style", &Look::face_style}, {"eye_color",  &Look::eye_color},
    // The body.
    {"body_frame",  &Look::body_frame},  {"build",      &Look::build},      {"height",     &Look::height},
    // Picked outright.
    {"hair",        &Look::hair},        {"brows",      &Look::brows},      {"nose",       &Look::nose},
    {"mouth",       &Look::mouth},
}};
// clang-format on

}  // namespace ithmoor::toon
