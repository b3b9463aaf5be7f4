/*
 * Works out a character's build, face, hair and marks from the small numbers in its look. What the
 * look leaves open is rolled from a seed hashed out of some of its bytes, with a salt for each
 * trait. Explicit choices take precedence over rolled ones: pinned sliders, styles counted from
 * one and a forced hair style. Numbers out of range are wrapped, capped or ignored, depending on
 * the field, so that they never index past a table.
 */
#include "toon/look/look.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/text.h"
#include "toon/look/role.h"
#include "toon/look/seed.h"
#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

// Pinned sliders may go beyond the range of 0 to 1 that derived height and legs keep to.
constexpr float LOWEST_SLIDER = -0.25f;
constexpr float HIGHEST_SLIDER = 2;

// Stoutness and bust start at a base and grow with the build. In the first row, stoutness runs
// from 0.2 at build 0 to 0.78 at build 255. Rows follow the order of the frames.
struct FrameBuild {
    float stoutness;
    float stoutness_per_build;
    float bust;
    float bust_per_build;
    float height;
    float leg_length;
};

// clang-format off
constexpr FrameBuild FRAME_BUILDS[enum_count<Frame>] = {
    // stoutness     bust           height  legs
    {0.2f,  0.58f,   0.22f, 0.4f,   0.56f,  0.5f},
    {0.2f,  0.55f,   0.04f, 0.16f,  0.34f,  0.58f},
    {0.18f, 0.52f,   0.12f, 0.22f,  0.45f,  0.52f},
};
// clang-format on

constexpr Hair FRAME_HAIR[enum_count<Frame>][6] = {
    {Hair::Swoop, Hair::Curly, Hair::Page, Hair::Buzz, Hair::Mullet, Hair::Long},
    {Hair::Long, Hair::Bob, Hair::Ponytail, Hair::Buzz, Hair::Braid, Hair::Bun},
    {Hair::Page, Hair::Bob, Hair::Curly, Hair::Buzz, Hair::Ponytail, Hair::Long},
};

// The order counts: a face style selects a family by its remainder, so 6 is Startled, and the rows
// of mouths below are in the same order.
ITHMOOR_NAMED_ENUM(FaceFamily, Open, Keen, Startled, Worn);

FaceFamily family_of(const Look& look) { return enum_values<FaceFamily>[look.face_style % enum_count<FaceFamily>]; }

MouthStyle seeded_mouth(const Look& look, std::uint32_t seed) {
    using enum MouthStyle;
    // A mouth that is listed twice in a row is meant to come up more often, as Flat does for Keen.
    static constexpr MouthStyle FAMILY_MOUTHS[enum_count<FaceFamily>][8] = {
        {Smile, Content, Smirk, Grin, Laugh, Lips, Flat, BuckTeeth},
        {Smirk, Flat, Lips, Oval, Frown, Content, Glum, Flat},
        {Grin, GapTeeth, Laugh, BuckTeeth, Smile, Oval, Content, GapTeeth},
        {Glum, Frown, Laugh, Smirk, Oval, Lips, Frown, Glum},
    };
    // A mouth that is only a line would be lost in a thick beard.
    static constexpr MouthStyle BOLD_MOUTHS[] = {Lips, Oval, Grin, GapTeeth, Laugh, BuckTeeth};

    const MouthStyle mouth = pick(FAMILY_MOUTHS[index_of(family_of(look))], roll(seed, Salt::Mouth));
    const bool thick_beard = look.beard() == Beard::Full || look.beard() == Beard::Long;
    const bool bold = std::find(std::begin(BOLD_MOUTHS), std::end(BOLD_MOUTHS), mouth) != std::end(BOLD_MOUTHS);
    // The replacement has a salt of its own, so it does not hang on the roll that picked the thin
    // mouth.
    return thick_beard && !bold ? pick(BOLD_MOUTHS, roll(seed, Salt::BeardedMouth)) : mouth;
}

FaceChoice seeded_face(const Look& look) {
    using enum NoseStyle;
    const std::uint32_t seed = look.seed();
    const bool feminine = look.frame() == Frame::Feminine;
    const float nose = roll(seed, Salt::Nose);
    const MouthStyle mouth = seeded_mouth(look, seed);
    switch (family_of(look)) {
        case FaceFamily::Open: {
            const bool lashed = feminine && roll(seed, Salt::Lashes) < 0.5f;
            return {lashed ? EyeStyle::Lashed : EyeStyle::Round, BrowStyle::Arched, pick({Button, Pointed}, nose),
                    mouth};
        }
        case FaceFamily::Keen:
            return {feminine ? EyeStyle::Lashed : EyeStyle::Narrow, BrowStyle::Rounded,
                    pick({Pointed, Bulbous, Hooked}, nose), mouth};
        case FaceFamily::Startled:
            return {EyeStyle::Staring, BrowStyle::Bushy, pick({Bulbous, Hooked, Broad}, nose), mouth};
        case FaceFamily::Worn: break;
    }
    return {EyeStyle::Weary, pick({BrowStyle::Bushy, BrowStyle::Rounded, BrowStyle::Stern}, roll(seed, Salt::Brow)),
            pick({Button, Pointed, Bulbous, Hooked, Broad}, nose), mouth};
}

template <NamedEnum Enum>
Enum capped(std::size_t index) {
    // A number past the end becomes the last value, where most other fields wrap around.
    return enum_values<Enum>[std::min(index, enum_count<Enum> - 1)];
}

template <NamedEnum Style>
Style chosen_or(std::uint8_t counted_from_one, Style seeded) {
    // Zero leaves the choice to the seed and 3 means the third style. Without the test, zero minus
    // one would turn into a huge index and be capped to the last style.
    return counted_from_one == 0 ? seeded : capped<Style>(counted_from_one - 1);
}

Sliders derived_sliders(const Look& look) {
    const FrameBuild& base = FRAME_BUILDS[index_of(look.frame())];
    const float build = static_cast<float>(look.build) / 255;
    const auto varied = [seed = look.seed()](float middle, Salt salt) {
        // Shifts the frame's middle by at most 0.15 for rolls from 0 to 1: 0.56 becomes 0.41 at a
        // roll of 0 and 0.71 at 1.
        return clamp01(middle + (roll(seed, salt) - 0.5f) * 0.3f);
    };
    return {
        .stoutness = base.stoutness_per_build * build + base.stoutness,
        .bust = base.bust_per_build * build + base.bust,
        .height = look.height != 0 ? static_cast<float>(look.height) / 255 : varied(base.height, Salt::Height),
        .leg_length = varied(base.leg_length, Salt::LegLength),
    };
}

float safe_slider(float pinned, float derived) {
    // NaN has to be caught first, because clamping would let it through. A pinned 3 becomes 2.
    return std::isnan(pinned) ? derived : std::clamp(pinned, LOWEST_SLIDER, HIGHEST_SLIDER);
}

}  // namespace

std::optional<Hair> hair_named(std::string_view name) {
    for (const Hair style : enum_values<Hair>) {
        // Just the style's name is lowered, so the caller must pass lower case.
        if (ascii_lower(name_of(style)) == name) return style;
    }
    return std::nullopt;
}

std::uint32_t Look::seed() const {
    std::uint32_t hash = 0x811C9DC5;
    // These bytes and their order fix every rolled trait: changing the build also rerolls the
    // face. Height, role and the explicit styles are left out, so setting them disturbs nothing
    // else.
    for (const std::uint8_t byte :
         {skin, hair_style, hair_color, beard_style, face_style, eye_color, body_frame, build}) {
        hash = (hash ^ byte) * 0x01000193;
    }
    // Folds the high bits into the low ones, so that the last bytes hashed affect the whole seed.
    // Shifts bind tighter than the exclusive or.
    hash = (hash ^ hash >> 15) * 0x2C1B3C6D;
    return hash ^ hash >> 13;
}

Frame Look::frame() const { return capped<Frame>(body_frame); }

Sliders Look::sliders() const {
    // Needed even with pinned sliders, as the fallback for any that are NaN.
    const Sliders derived = derived_sliders(*this);
    if (!pinned) return derived;
    return {safe_slider(pinned->stoutness, derived.stoutness), safe_slider(pinned->bust, derived.bust),
            safe_slider(pinned->height, derived.height), safe_slider(pinned->leg_length, derived.leg_length)};
}

FaceChoice Look::face() const {
    const FaceChoice seeded = seeded_face(*this);
    // The eyes have no explicit choice and always come from the seed.
    return {seeded.eye, chosen_or(brows, seeded.brow), chosen_or(nose, seeded.nose), chosen_or(mouth, seeded.mouth)};
}

Hair Look::effective_hair() const {
    if (hair_force) return *hair_force;
    // A number beyond the last style is ignored and falls through to the derived hair; it is not
    // capped as it is for brows, nose and mouth.
    if (hair >= 1 && hair <= enum_count<Hair>) return enum_values<Hair>[hair - 1];

    const Hair style = FRAME_HAIR[index_of(frame())][hair_style % 6];
    // These remainders are positions in the table of hair colours in colouring.cpp, which has
    // eight entries. Reordering that table means changing them here and in `mark`.
    const bool grey_or_white = hair_color % 8 == 2 || hair_color % 8 == 6;
    if (style == Hair::Buzz && frame() == Frame::Masculine && grey_or_white) return Hair::Bald;
    if (style == Hair::Curly && roll(seed(), Salt::Afro) < 0.3f) return Hair::Afro;
    return style;
}

Beard Look::beard() const {
    return frame() == Frame::Feminine ? Beard::None : enum_values<Beard>[beard_style % enum_count<Beard>];
}

Mark Look::mark() const {
    const bool red_or_fair = hair_color % 8 == 4 || hair_color % 8 == 5;
    if (roll(seed(), Salt::Freckles) < (red_or_fair ? 0.7f : 0.1f)) return Mark::Freckles;
    // Reached only without freckles, so a face never has both marks.
    return roll(seed(), Salt::Scar) < 0.06f ? Mark::Scar : Mark::None;
}

MouthTune Look::mouth_tune() const {
    const auto rolled = [from = seed()](Salt salt) { return roll(from, salt); };
    // For rolls from 0 to 1, the factors are centred on one, such as a width from 0.85 to 1.15,
    // and the offsets on zero, such as a slant from -0.08 to 0.08.
    return {
        .width = 0.85f + 0.3f * rolled(Salt::MouthWidth),
        .rise = (rolled(Salt::MouthRise) - 0.5f) * 0.005f,
        .slant = (rolled(Salt::MouthSlant) - 0.5f) * 0.16f,
        .droop = 0.75f + 0.5f * rolled(Salt::MouthDroop),
        .weight = 0.85f + 0.3f * rolled(Salt::MouthWeight),
        .side = rolled(Salt::MouthSide) < 0.5f ? -1.0f : 1.0f,
    };
}

AgeLines Look::age_lines() const {
    if (parse_role(role) == Role::Elder) return AgeLines::Deep;
    const bool early = frame() != Frame::Feminine && roll(seed(), Salt::EarlyAgeLines) < 0.3f;
    // A Worn face is lined whatever the rolls say.
    const bool lined = family_of(*this) == FaceFamily::Worn || early || roll(seed(), Salt::AgeLines) < 0.12f;
    return lined ? AgeLines::Faint : AgeLines::None;
}

}  // namespace ithmoor::toon
