/*
 * Builds sheets that show the variants of a head side by side, plus whole bodies. Lists of sitters
 * come first, one for each value of a style, either by setting the look directly or by searching
 * for a look that yields it. figure_of then turns a sitter into a posed mesh, and heads lays the
 * meshes out. The order and number of sitters therefore decide the order and width of a sheet of
 * heads.
 */
#include <initializer_list>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/numeric.h"
#include "base/text.h"
#include "portrait/pose.h"
#include "portrait/subjects/subjects.h"
#include "toon/anatomy/bare.h"
#include "toon/body/skeleton.h"

namespace ithmoor::portrait {
namespace {

using namespace toon;

struct Sitter {
    std::string label;
    Look look;
    Headwear headwear = Headwear::None;
    float lids = 0;  ///< 1 closes them.
};

/// How closely a row of heads is seen.
struct Framing {
    float above_joint = 0;  ///< The height of the picture's middle above the head joint.
    float height = 0;
    Size size;
};

constexpr Framing WHOLE_HEAD{.above_joint = 0.09f, .height = 0.62f, .size = {150, 210}};
constexpr Framing FACE{.above_joint = 0.15f, .height = 0.38f, .size = {240, 240}};
constexpr Framing LOWER_FACE{.above_joint = 0.075f, .height = 0.17f, .size = {150, 170}};

Look plain_look() {
    return {.hair_color = 1, .eye_color = 2, .build = 90, .hair = 1, .brows = 2, .nose = 1, .mouth = 2};
}

// Each sitter starts from the plain look, and choose alters it in place through the reference that
// emplace_back returns, so only what choose sets differs between columns.
template <NamedEnum Style, class Choose>
std::vector<Sitter> one_of_each(Choose choose) {
    std::vector<Sitter> sitters;
    for (const Style style : enum_values<Style>) {
        choose(sitters.emplace_back(Sitter{std::string(name_of(style)), plain_look()}), style);
    }
    return sitters;
}

/// For the styles that a byte of the look names, counting from `first`.
template <NamedEnum Style>
std::vector<Sitter> one_of_each(std::uint8_t Look::*choice, std::size_t first) {
    // The byte is first plus the style's index: with first at 1 the styles get 1, 2, 3 and so on,
    // and with 0 they start at 0.
    return one_of_each<Style>(
        [&](Sitter& sitter, Style style) { sitter.look.*choice = static_cast<std::uint8_t>(first + index_of(style)); });
}

/// For the styles that only the seed or the face family decides: tries looks until one has the style.
template <NamedEnum Style, class Has>
std::vector<Sitter> one_found_of_each(Has has) {
    std::vector<Sitter> sitters;
    for (const Style style : enum_values<Style>) {
        Look look = plain_look();
        // The attempt number is split into three choices. Its low byte is the face style, and the
        // next two bits pick the frame and the role: attempt 700 is 2 * 256 + 188, which gives
        // face style 188, frame 0 and the elder. A style that no attempt yields is left out of the
        // list.
        for (int attempt = 0; attempt < 4096; ++attempt) {
            look.face_style = static_cast<std::uint8_t>(attempt);
            look.body_frame = static_cast<std::uint8_t>(attempt / 256 % 2);
            look.role = attempt / 512 % 2 == 0 ? "" : "elder";
            if (!has(look, style)) continue;
            sitters.push_back({std::string(name_of(style)), look});
            break;
        }
    }
    return sitters;
}

/// With the lids where they rest. No look has sleepy eyes, which are round ones under heavy lids.
std::vector<Sitter> one_of_each_eye() {
    std::vector<Sitter> sitters = one_found_of_each<EyeStyle>([](const Look& look, EyeStyle style) {
        return look.face().eye == (style == EyeStyle::Sleepy ? EyeStyle::Round : style);
    });
    for (const EyeStyle style : enum_values<EyeStyle>) {
        // Indexing by style works only if the search found a look for every one, as a gap would
        // shift the sitters after it; at() throws once the index passes the end. The sleepy sitter
        // takes its lids from the sleepy layout though its look has round eyes.
        sitters.at(index_of(style)).lids = face_layout(style, dims_of({})).lid_rest;
    }
    return sitters;
}

Surfaces figure_of(const Sitter& sitter, Level level) {
    constexpr float CLOSED_LID_ANGLE = -2.8207965f;
    const Dims dims = dims_of(sitter.look.sliders());
    const Skel skel = rig::skel(dims, face_layout(sitter.look.face().eye, dims));
    PerBone<M4> poses;
    // Each bone is placed at its skeleton offset, and only the lids are given a turn. Lids at 0.5
    // turn by about -1.41.
    for (const Bone bone : enum_values<Bone>) poses[bone].origin = skel.offsets[bone];
    for (const Side& side : SIDES) poses[side.lid].basis = M3::about_x(CLOSED_LID_ANGLE * sitter.lids);
    return posed(bare_figure(sitter.look, {level}, sitter.headwear), skel.joints(), poses);
}

/// A column for each sitter, and a row for each level and azimuth.
Sheet heads(const std::string& title, const std::vector<Sitter>& sitters, const Framing& framing,
            std::initializer_list<Level> levels, std::initializer_list<float> azimuths) {
    // The sitters must not be empty: their number becomes the column count, by which the sheet
    // divides.
    Sheet sheet(title, static_cast<int>(sitters.size()), framing.size);
    for (const Level level : levels) {
        for (const float azimuth : azimuths) {
            for (const Sitter& sitter : sitters) {
                // Measured from each sitter's own neck, so heads on bodies of different height
                // stay level in a row.
                const V3 centre{0, dims_of(sitter.look.sliders()).neck_y + framing.above_joint, -0.01f};
                sheet.add(fmt::format("{}, {}", sitter.label, ascii_lower(name_of(level))), figure_of(sitter, level),
                          {.azimuth = azimuth, .centre = centre, .height = framing.height});
            }
        }
    }
    return sheet;
}

Sheet bodies(Level level) {
    // Nine columns hold three turnarounds of three pictures, so with three frames the thin bodies
    // fill the first row and the stout ones the second.
    Sheet sheet(fmt::format("Bodies, {}", ascii_lower(name_of(level))), 9, {200, 440});
    for (const bool stout : {false, true}) {
        for (const Frame frame : enum_values<Frame>) {
            // The frame's number also picks the skin and hair colour, so neighbouring bodies
            // differ in those too.
            const auto number = static_cast<std::uint8_t>(frame);
            const Look look{.skin = number,
                            .hair_color = number,
                            .body_frame = number,
                            .build = saturate<std::uint8_t>(stout ? 255 : 0)};
            sheet.add_turnaround(fmt::format("{}, {}", name_of(frame), stout ? "stout" : "thin"),
                                 bare_figure(look, {level}));
        }
    }
    return sheet;
}

}  // namespace

void draw_anatomy(const Publish& publish) {
    using enum Level;
    const auto hair = one_of_each<Hair>(&Look::hair, 1);
    // hair_force takes the style itself, so the hair byte stays as the plain look has it.
    const auto hair_under_hat = one_of_each<Hair>([](Sitter& sitter, Hair style) {
        sitter.look.hair_force = style;
        sitter.headwear = Headwear::Hat;
    });
    for (const Level level : enum_values<Level>) {
        const std::string name = ascii_lower(name_of(level));
        publish("bodies_" + name, bodies(level));
        publish("hair_" + name, heads("Hair", hair, WHOLE_HEAD, {level}, {FRONT, THREE_QUARTER, SIDE, BACK}));
    }
    publish("hair_under_hat",
            heads("Hair under a brim", hair_under_hat, WHOLE_HEAD, {Near, Mid}, {THREE_QUARTER, BACK}));

    const auto marks = one_found_of_each<Mark>([](const Look& look, Mark mark) { return look.mark() == mark; });
    const auto ages =
        one_found_of_each<AgeLines>([](const Look& look, AgeLines age) { return look.age_lines() == age; });
    publish("beards",
            heads("Beards", one_of_each<Beard>(&Look::beard_style, 0), WHOLE_HEAD, {Near, Mid, Far}, {FRONT, SIDE}));
    publish("eyes", heads("Eyes", one_of_each_eye(), FACE, {Near, Mid, Far}, {FRONT, THREE_QUARTER}));
    std::vector<Sitter> shut = one_of_each_eye();
    for (Sitter& sitter : shut) sitter.lids = 1;
    publish("eyes_shut", heads("Eyes shut", shut, FACE, {Near, Mid}, {FRONT, THREE_QUARTER}));
    publish("brows",
            heads("Brows", one_of_each<BrowStyle>(&Look::brows, 1), FACE, {Near, Mid}, {FRONT, THREE_QUARTER}));
    publish("noses", heads("Noses", one_of_each<NoseStyle>(&Look::nose, 1), FACE, {Near, Mid}, {THREE_QUARTER, SIDE}));
    publish("mouths", heads("Mouths", one_of_each<MouthStyle>(&Look::mouth, 1), LOWER_FACE, {Near, Mid}, {FRONT}));
    publish("marks", heads("Marks", marks, FACE, {Near}, {FRONT, -THREE_QUARTER}));
    publish("age_lines", heads("Age lines", ages, FACE, {Near}, {FRONT, THREE_QUARTER}));
}

}  // namespace ithmoor::portrait
