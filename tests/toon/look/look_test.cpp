/*
 * Pins down what a Look turns into: seed, sliders, face, hair, text, role and colours. Fields left
 * open are drawn from the seed, explicit choices win over the draw, and pinned sliders are used
 * after being brought into range. Tests name a few fields and leave the rest at their defaults, so
 * a changed default can shift the expected results.
 */
#include "toon/look/look.h"

#include <cmath>

#include "base/numeric.h"
#include "toon/look/colouring.h"
#include "toon/look/role.h"
#include "toon/look/seed.h"
#include "toon/matchers.h"

namespace ithmoor::toon {
namespace {

using testing::HasSubstr;

// The seeded values here were worked out by a separate program. Every client must arrive at them.

TEST(Look, DrawsWhatItLeavesOpenFromItsFirstEightBytes) {
    const Look look{.skin = 2, .build = 128};
    EXPECT_EQ(look.seed(), 0xF3CF2493);
    // The seed comes from the first eight fields, skin to build. Height, hair, mouth and role lie
    // beyond them and leave it alone.
    EXPECT_EQ((Look{.skin = 2, .build = 128, .height = 9, .hair = 3, .mouth = 1, .role = "smith"}).seed(), look.seed());

    const Sliders sliders = look.sliders();
    EXPECT_THAT((std::array{sliders.stoutness, sliders.bust, sliders.height, sliders.leg_length}),
                testing::Pointwise(testing::FloatNear(1e-6f), {0.4911373f, 0.4207843f, 0.5206706f, 0.4233852f}));
    const MouthTune tune = look.mouth_tune();
    EXPECT_THAT((std::array{tune.width, tune.rise, tune.slant, tune.droop, tune.weight, tune.side}),
                testing::Pointwise(testing::FloatNear(1e-6f),
                                   {0.8551637f, -0.0024758f, -0.0538668f, 0.7659075f, 0.8509293f, -1.0f}));
}

TEST(Look, ACrowdKeepsItsFacesAndHair) {
    std::uint32_t checksum = 0;
    for (int person = 0; person < 5000; ++person) {
        // Each field steps at its own pace and wraps at 256: person 700 has skin 188, hair_style
        // 233 and build 53.
        const auto every = [person](int step) { return wrap<std::uint8_t>(person / step); };
        const Look look{every(1), every(3), every(5), every(7), every(2), every(11), wrap<std::uint8_t>(person % 5 % 4),
                        every(13)};
        const FaceChoice face = look.face();
        for (const std::size_t trait :
             {index_of(face.eye), index_of(face.brow), index_of(face.nose), index_of(face.mouth),
              index_of(look.effective_hair()), index_of(look.mark()), index_of(look.age_lines())}) {
            // Multiplying by 31 makes the order of traits and people count, so reordered
            // enumerators show up as well. Overflow wraps at 32 bits.
            checksum = wrap<std::uint32_t>(checksum * 31 + trait);
        }
    }
    EXPECT_EQ(checksum, 1086979427u);
    // 1.0 times three choices would be index 3, one past the end, so the last choice must be given
    // instead.
    EXPECT_EQ(pick({1, 2, 3}, 1.0f), 3);
}

TEST(Look, ExplicitChoicesWinAndAreCapped) {
    EXPECT_EQ((Look{.brows = 9, .nose = 3, .mouth = 20}).face(),
              (FaceChoice{EyeStyle::Round, BrowStyle::Joined, NoseStyle::Bulbous, MouthStyle::Glum}));
    EXPECT_EQ((Look{.hair = 12}).effective_hair(), Hair::Afro);
    EXPECT_EQ((Look{.hair = 13}).effective_hair(), Hair::Swoop);
    EXPECT_EQ((Look{.hair = 12, .hair_force = Hair::Bob}).effective_hair(), Hair::Bob);
    // 51 / 255 is 0.2.
    EXPECT_EQ((Look{.height = 51}).sliders().height, 0.2f);
    EXPECT_EQ((Look{.beard_style = 9, .body_frame = 7}).beard(), Beard::Long);
    EXPECT_EQ((Look{.beard_style = 9, .body_frame = 1}).beard(), Beard::None);
    EXPECT_EQ((Look{.role = "village elder"}).age_lines(), AgeLines::Deep);
    EXPECT_EQ(hair_named("ponytail"), Hair::Ponytail);
    EXPECT_EQ(hair_named("Bald"), std::nullopt);
}

TEST(Look, PinnedSlidersAreMadeSafe) {
    // NaN would pass through std::clamp unchanged and needs its own handling; here it becomes 0.2.
    // Infinity and -1e30 go to the ends of their ranges, while 1.5 is kept.
    EXPECT_EQ((Look{.pinned = Sliders{NAN, INFINITY, -1e30f, 1.5f}}).sliders(), (Sliders{0.2f, 2, -0.25f, 1.5f}));
}

TEST(Look, TextTellsEveryField) {
    EXPECT_EQ(
        (Look{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 255, {}, "guard"}).text(),
        "Look { skin: 1, hair_style: 2, hair_color: 3, beard_style: 4, face_style: 5, eye_color: 6, body_frame: 7, "
        "build: 8, height: 9, hair: 10, brows: 11, nose: 12, mouth: 255, worn: [], role: \"guard\", pinned: None, "
        "hair_force: None }");
    // The text follows Rust's debug notation: quotes and line feeds are escaped, the combining
    // mark is written by its number, and whole floats keep a ".0".
    const Look dressed{
        .worn = {{"Head", "Cap", 255}, {"", "a\"b", 0}},
        .role = "Zoe\u0308\n",
        .pinned = Sliders{0.1f, 1, -0.0f, 1e-5f},
        .hair_force = Hair::Bob,
    };
    EXPECT_THAT(dressed.text(),
                testing::EndsWith(R"(worn: [WornItem { slot: "Head", kind: "Cap", color: 255 }, )"
                                  R"(WornItem { slot: "", kind: "a\"b", color: 0 }], role: "Zoe\u{308}\n", )"
                                  R"(pinned: Some([0.1, 1.0, -0.0, 1e-5]), hair_force: Some(Bob) })"));
    EXPECT_THAT((Look{.pinned = Sliders{NAN, -INFINITY, 2.5e16f, 1e-4f}}).text(),
                HasSubstr("[NaN, -inf, 2.5e16, 0.0001]"));
    // Plain digits serve from 1e-4 to just below 1e16, and an exponent outside that. The digits
    // are the fewest that still read back as the same float.
    EXPECT_THAT((Look{.pinned = Sliders{1e15f, 1e16f, 1e-45f, 9e-5f}}).text(),
                HasSubstr("[1000000000000000.0, 1e16, 1e-45, 9e-5]"));
}

TEST(Role, TheFirstKeywordFoundDecides) {
    // Keywords are found anywhere in the text and in any case, so "Bold" counts as old. Their own
    // order decides, not that of the text: "Old Guard" holds both words and gives Guard.
    const std::pair<const char*, Role> cases[] = {
        {"Old Guard", Role::Guard},     {"Bold", Role::Elder},
        {"magenta", Role::Mage},        {"Shopkeeper", Role::Trader},
        {"market Banker", Role::Clerk}, {"old student", Role::Courier},
        {"NURSE", Role::Healer},        {"", Role::None},
    };
    for (const auto& [text, role] : cases) EXPECT_EQ(parse_role(text), role) << text;
}

TEST(Colouring, PalettesWrapAndDarkSkinIsMuted) {
    const Colouring fair = Colouring::of({.skin = 0, .hair_color = 9, .eye_color = 7});
    EXPECT_EQ(fair.skin, Colour(Srgb::from_bytes(234, 196, 166)));
    EXPECT_EQ(fair.hair, Colour(Srgb::from_bytes(109, 86, 57)));
    EXPECT_EQ(fair.eye, Colour(Srgb::from_bytes(74, 122, 181)));

    const Colour tone = Srgb::from_bytes(125, 78, 51);
    const Colour dark = Colouring::of({.skin = 200}).skin;
    // Muting moves the tone towards a grey of equal luminance: brightness stays, while the
    // differences between channels shrink to 0.6.
    EXPECT_NEAR(luminance(dark), luminance(tone), 1e-6);
    EXPECT_NEAR(dark.x - dark.z, 0.6f * (tone.x - tone.z), 1e-6);
}

}  // namespace
}  // namespace ithmoor::toon
