/*
 * Builds figures from looks and checks their meshes. Some tests take the whole bare figure; the
 * others use a `Sitting`, which runs one method of `Anatomy` and gives its mesh or its number of
 * triangles. Many compare two sittings that differ in one option, so that all the shared parts
 * cancel out. Shape is tested with `reach`, which measures how far a mesh extends from a point in
 * a direction; forward is -z. The triangle counts are exact, so a change to how a part is divided
 * must change them here too.
 */
#include "toon/anatomy/anatomy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numeric.h"
#include "base/splitmix.h"
#include "toon/anatomy/bare.h"
#include "toon/anatomy/curve.h"
#include "toon/anatomy/sitting.h"
#include "toon/matchers.h"
#include "toon/math/scalar.h"

namespace ithmoor::toon {
namespace {

TEST(Anatomy, NoLookGivesABrokenFigure) {
    const float hostile[] = {NAN, INFINITY, -INFINITY, 3e38f, -0.25f, 0, 1};
    SplitMix64 random(1);
    for (int round = 0; round < 90; ++round) {
        Look look;
        // For 60 rounds the bytes stay from 0 to 12, close to the small numbers that choose
        // styles; the last 30 take any byte.
        for (const LookByte& byte : LOOK_BYTES)
            look.*byte.field = wrap<std::uint8_t>(random.next() % (round < 60 ? 13 : 256));
        const auto slider = [&] { return hostile[random.next() % std::size(hostile)]; };
        // The braces fix the order of the four calls, so a seed gives the same sliders with every
        // compiler.
        if (round % 2 == 0) look.pinned = Sliders{slider(), slider(), slider(), slider()};
        SCOPED_TRACE(look.text());

        // Pinning repeats every 2 rounds, the pairs of level and detail every 9 and the cap every
        // 5. These have no common factor, so the 90 rounds meet each combination exactly once.
        const Quality quality{enum_values<Level>[round % 3], { enum_values<Detail>[round / 3 % 3] }};
        const Surfaces figure = bare_figure(look, quality, round % 5 == 0 ? Headwear::Cap : Headwear::None);
        EXPECT_EQ(figure.ink.indices.empty(), quality.is_far());
        for (const Buf* surface : {&figure.body, &figure.ink}) {
            // Written as "less than" on purpose: a comparison with NaN is false, so NaN and
            // infinity fail here and in the check of the normals. An empty ink mesh passes both.
            ASSERT_TRUE(std::all_of(surface->positions.begin(), surface->positions.end(),
                                    [](V3 at) { return length(at) < 3; }));
            ASSERT_TRUE(std::all_of(surface->normals.begin(), surface->normals.end(),
                                    [](V3 normal) { return std::abs(length(normal) - 1) < 1e-4f; }));
        }
    }
}

TEST(Anatomy, StandsOnTheGroundAndFacesOutwards) {
    const Look look{.hair_force = Hair::Long};
    const Dims dims = dims_of(look.sliders());
    const Buf body = bare_figure(look).body;
    const auto [lowest, highest] =
        std::minmax_element(body.positions.begin(), body.positions.end(), [](V3 a, V3 b) { return a.y < b.y; });
    EXPECT_NEAR(lowest->y, -0.004, 1e-4);
    EXPECT_NEAR(highest->y, dims.neck_y + 0.152f + 0.155f + 0.012f, 1e-4);
    // Looks backwards from the body's axis. The 0.001 slants the ray off the plane x = 0, as the
    // offset start does in the test of the noses.
    EXPECT_NEAR(reach(body, {0, dims.hip_y + 0.17f, 0}, {0.001f, 0, 1}), dims.waist_r * dims.depth, 1e-3);
    // The outside of the hair, behind the neck.
    EXPECT_GT(reach(body, {0, dims.neck_y, 0}, {0.001f, 0, 1}), dims.head_rz);
}

TEST(Anatomy, TriangleCountsFallWithTheLevel) {
    // Torso, neck, eight limbs and two feet; then the skull and four parts of ears.
    EXPECT_EQ(Sitting{}.triangles(&Anatomy::body), 504 + 64 + 8 * 96 + 2 * 100);
    // The terms stand in the same order as above, which gives 1536, 700 and 548 triangles for the
    // three levels.
    EXPECT_EQ((Sitting{.quality = {Level::Mid}}).triangles(&Anatomy::body), 180 + 48 + 8 * 50 + 2 * 36);
    EXPECT_EQ((Sitting{.quality = {Level::Far}}).triangles(&Anatomy::body), 120 + 48 + 8 * 40 + 2 * 30);
    EXPECT_EQ(Sitting{}.triangles(&Anatomy::head), 304 + 2 * (56 + 48));
    EXPECT_EQ((Sitting{.quality = {Level::Far}}).triangles(&Anatomy::head), 63);
    EXPECT_EQ((Sitting{.quality = {Level::Far}}).triangles(&Anatomy::face_parts), 2 * (8 + 6));
}

TEST(Anatomy, LeavesOutWhatIsCovered) {
    const Sitting bare{.quality = {Level::Far}};
    const Dims own = bare.dims();
    const Dims reference = reference_dims(Frame::Masculine);
    // The number of body triangles that the hides remove at the far level. Kit hides are given in
    // heights of the reference body, worn hides in heights of this one.
    const auto dropped = [&](const std::vector<Hide>& kit, const std::vector<Hide>& worn) {
        return bare.triangles(&Anatomy::body) -
               Sitting{.quality = bare.quality, .kit_hides = kit, .worn_hides = worn}.triangles(&Anatomy::body);
    };
    // A tenth of the far torso's 120 triangles.
    constexpr int ONE_BAND = 12;
    EXPECT_EQ(dropped({}, {{"torso", own.hip_y + 0.061f, own.hip_y + 0.169f}}), ONE_BAND);
    // The band's lower edge lies between 0.061 and 0.063 above the hip. This range starts inside
    // the band, and a band that is not wholly covered stays.
    EXPECT_EQ(dropped({}, {{"torso", own.hip_y + 0.063f, own.hip_y + 0.169f}}), 0);
    // Names must match exactly, in case and in length.
    EXPECT_EQ(dropped({}, {{"Torso", -9, 9}, {"torso_l", -9, 9}}), 0);
    // Both lists apply at once: one foot of 30, and the two limb parts of 40 that make up a leg.
    EXPECT_EQ(dropped({{"foot_l", -9, 9}}, {{"leg_r", -9, 9}}), 30 + 2 * 40);

    // A kit piece's heights are on the reference body.
    const Hide waist{"torso", reference.hip_y + 0.059f, reference.hip_y + 0.171f};
    EXPECT_EQ(dropped({waist}, {}), ONE_BAND);
    // The same numbers, now taken as heights of this body, miss the band. That shows something
    // only while this body's proportions differ from the reference.
    EXPECT_EQ(dropped({}, {waist}), 0);

    // The thin band round the neck's base sticks out of this on both sides.
    const Fit fit(Frame::Masculine, own);
    const float low = own.shoulder_y + 0.0369f;
    const float high = own.shoulder_y + 0.0371f;
    // The heights are converted to the reference body, because a kit hide is carried back from
    // there. Although the band is not wholly inside the range, the kit hide takes half of it,
    // while the worn hide below takes nothing.
    EXPECT_EQ(dropped({{"torso", fit.reference_y(Bone::Body, low), fit.reference_y(Bone::Body, high)}}, {}),
              ONE_BAND / 2);
    EXPECT_EQ(dropped({}, {{"torso", low, high}}), 0);
}

TEST(Face, CurvesPassThroughTheirThreeHeightsAndBendBack) {
    // Two steps give three points, at -1, 0 and 1 times `half`. Each height is `cy` plus the curve
    // less the 0.5 passed in: 1 + 0.2 - 0.5 = 0.7 on the left, 0.4 in the middle and 0.9 on the
    // right. The ends lie 0.05 further back. `quart` has no effect at these three points.
    const Curve curve{.cy = 1, .half = 0.1f, .left = 0.2f, .right = 0.4f, .mid = -0.1f, .quart = 1};
    EXPECT_THAT(
        curve.pts(-1, 1, 2, 0.5f, -2),
        testing::ElementsAre(IsNear({-0.1f, 0.7f, -1.95f}), IsNear({0, 0.4f, -2}), IsNear({0.1f, 0.9f, -1.95f})));
    // With `quart` alone the height at t is t⁴ - t²: 0.0625 - 0.25 = -0.1875. It vanishes at -1, 0
    // and 1, so it bends the curve without moving those points.
    EXPECT_FLOAT_EQ(Curve{.quart = 1}.height(0.5f), -0.1875f);
}

TEST(Face, EachMouthHasItsParts) {
    // Triangles beyond those of a plain line, near and at the middle level.
    const struct {
        MouthStyle style;
        int near;
        int mid;
    } cases[] = {
        {MouthStyle::Smirk, 0, 0},      {MouthStyle::Glum, 0, 0},      {MouthStyle::Grin, 90, 30},
        {MouthStyle::Laugh, 70, 36},    {MouthStyle::Lips, 14, 6},     {MouthStyle::Oval, -10, -3},
        {MouthStyle::GapTeeth, 56, 52}, {MouthStyle::BuckTeeth, 8, 8},
    };
    const auto triangles = [](MouthStyle style, Level level) {
        // The byte is one above the style's index. `face_parts` makes eyes and nose too, which
        // cancel out in the differences below.
        return Sitting{{.mouth = wrap<std::uint8_t>(index_of(style) + 1)}, {level}}.triangles(&Anatomy::face_parts);
    };
    for (const auto& [style, near, mid] : cases) {
        EXPECT_EQ(triangles(style, Level::Near) - triangles(MouthStyle::Content, Level::Near), near) << name_of(style);
        EXPECT_EQ(triangles(style, Level::Mid) - triangles(MouthStyle::Content, Level::Mid), mid) << name_of(style);
    }
}

TEST(Face, LivingEyesCatchTheLightUnlessTheyStare) {
    const auto catchlights = [](std::uint8_t face_style) {
        const Look look{.face_style = face_style};
        // What is lost when `life` is switched off: eight triangles for each of two eyes, or none
        // for the face style that stares.
        return Sitting{look}.triangles(&Anatomy::face_parts) -
               Sitting{look, {.settings = {.life = false}}}.triangles(&Anatomy::face_parts);
    };
    EXPECT_EQ(catchlights(0), 2 * 8);
    EXPECT_EQ(catchlights(2), 0);
}

TEST(Face, EveryNoseStandsOutFromIt) {
    for (const NoseStyle style : enum_values<NoseStyle>) {
        const Sitting sitting{{.nose = wrap<std::uint8_t>(index_of(style) + 1)}};
        const float y = 0.128f;
        // The face's front has a negative z, so subtracting it adds the head's depth: with a front
        // at -0.1 the nose has to reach beyond 0.115.
        EXPECT_GT(reach(sitting.build(&Anatomy::face_parts), {0.0001f, y, 0}, FORWARD),
                  0.015f - sitting.dims().egg().front(y))
            << name_of(style);
    }
}

TEST(Hair, ItsAnglesAreMultiplesOfPiToFivePlaces) {
    // 0.62 π is 1.947787, which becomes 1.94779. The comparison is exact, so the rounding itself
    // is under test.
    EXPECT_EQ(pi_times(0.62), 1.94779f);
    EXPECT_EQ(pi_times(0.27), 0.84823f);
    // Which is not always the float nearest to the multiple.
    EXPECT_EQ(pi_times(0.5), 1.5708f);
    EXPECT_NE(pi_times(0.5), PI / 2);
}

TEST(Hair, CoversTheScalpAtEveryLevel) {
    for (const Level level : enum_values<Level>) {
        const Sitting sitting{{.hair_force = Hair::Ponytail}, {level}};
        const Buf hair = sitting.build(&Anatomy::hair_style);
        const Buf skull = sitting.build(&Anatomy::head);
        const Egg egg = sitting.dims().egg();
        const V3 centre{0, egg.cy, egg.cz};
        for (int sample = 0; sample < 100; ++sample) {
            // A grid of ten by ten: sample 37 is row 3 and column 7, which gives the angles 0.433
            // and 4.05. The second angle leaves out 1.5 radians on either side of zero, where hair
            // is not required.
            const V3 direction =
                egg.point(stepped(0.05f, 1.2f, sample / 10, 9), stepped(1.5f, TAU - 1.5f, sample % 10, 9), 0) - centre;
            ASSERT_GT(reach(hair, centre, direction), reach(skull, centre, direction)) << name_of(level) << sample;
        }
    }
}

TEST(Hair, APonytailSwingsClearOfTheHead) {
    const Sitting sitting{{.hair_force = Hair::Ponytail}};
    const Buf hair = sitting.build(&Anatomy::hair_style);
    int swinging = 0;
    for (std::size_t vertex = 0; vertex < hair.positions.size(); ++vertex) {
        // An alpha of 0.7 or less marks the vertices that swing. They are counted so that the test
        // cannot pass for want of any.
        if (hair.colours[vertex].a > 0.7f) continue;
        ++swinging;
        EXPECT_GT(hair.positions[vertex].z, sitting.dims().head_rz);
    }
    EXPECT_GT(swinging, 0);
}

TEST(Hair, ShowsOnlyBelowABrimAndNotAtAllUnderAHood) {
    for (const Hair style : enum_values<Hair>) {
        const Look look{.hair_force = style};
        const Buf under_hat = Sitting{look, {}, Headwear::Hat}.build(&Anatomy::hair_style);
        // An equality, so every style but the bald one must leave some hair showing below the
        // brim.
        EXPECT_EQ(under_hat.positions.empty(), style == Hair::Bald);
        for (const V3 position : under_hat.positions) ASSERT_LT(position.y, 0.275f) << name_of(style);
        // The parentheses keep the macro from splitting its arguments at the commas inside the
        // braces.
        EXPECT_EQ((Sitting{look, {Level::Far}, Headwear::Hat}).triangles(&Anatomy::hair_style), 0);
        EXPECT_EQ((Sitting{look, {}, Headwear::Hood}).triangles(&Anatomy::hair_style), 0);
    }
}

TEST(Beard, EachStyleHasItsParts) {
    constexpr int MOUSTACHE = 2 * 64;
    // In the order of the enum, which the loop walks in full, so a new style needs its entry here.
    // The fullest comes to 192 + 128 + 120 + 16 = 456.
    const int expected[] = {0, 128, 192 + MOUSTACHE, 192 + MOUSTACHE + 120 + 16, 80, MOUSTACHE};
    for (const Beard style : enum_values<Beard>) {
        // Here the byte is the style's own value, without the one that mouths and noses add.
        const Sitting sitting{{.beard_style = static_cast<std::uint8_t>(style)}};
        EXPECT_EQ(sitting.triangles(&Anatomy::facial_hair), expected[index_of(style)]) << name_of(style);
    }
}

}  // namespace
}  // namespace ithmoor::toon
