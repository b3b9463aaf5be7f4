/*
 * Checks vectors, transforms and colour decoding, above all where the arithmetic could break down:
 * lengths near zero, opposite directions and a singular matrix.
 */
#include "toon/matchers.h"
#include "toon/math/colour.h"
#include "toon/math/scalar.h"
#include "toon/math/transform.h"

namespace ithmoor::toon {
namespace {

TEST(Vector, WithoutDirectionPointsUp) {
    EXPECT_EQ(normalised({}), UP);
    EXPECT_EQ(normalised({1e-13f, 0, 0}), UP);
    // A length of 5e-9 is short but still has a direction.
    EXPECT_THAT(normalised({3e-9f, 0, -4e-9f}), IsNear({0.6f, 0, -0.8f}));
}

TEST(Transform, PlaceScalesThenTurnsAboutZYXThenMoves) {
    // rot replaces the turn by about_x(1). Unit x is scaled to 2, turned about z onto y, left
    // there by the turn about y, turned about x onto z, and moved to 32.
    const Place place = Place{{10, 20, 30}, M3::about_x(1), {2, 3, 4}}.rot(PI / 2, PI / 2, PI / 2);
    EXPECT_THAT(place.transform() * (V3{1, 0, 0}), IsNear({10, 20, 32}));
    EXPECT_THAT(place.transform() * (V3{0, 1, 0}), IsNear({10, 17, 30}));
    EXPECT_THAT(place.transform() * (V3{0, 0, 1}), IsNear({14, 20, 30}));
}

TEST(Transform, TurnsAnyUnitVectorOntoAnyOther) {
    const V3 directions[] = {{1, 0, 0}, {-1, 0, 0}, UP, DOWN, FORWARD, normalised({1, -2, 3}), normalised({-1, 2, -3})};
    for (const V3 from : directions) {
        EXPECT_EQ(M3::from_unit_vectors(from, from), M3{});
        for (const V3 to : directions) {
            const M3 turn = M3::from_unit_vectors(from, to);
            EXPECT_THAT(turn * from, IsNear(to));
            EXPECT_NEAR(turn.determinant(), 1, 1e-5);
        }
    }
    // Opposite vectors fix no axis; the half turn is expected about FORWARD.
    EXPECT_THAT(M3::from_unit_vectors({1, 0, 0}, {-1, 0, 0}) * FORWARD, IsNear(FORWARD));
    EXPECT_THAT(M3::from_unit_vectors(UP, DOWN) * FORWARD, IsNear(FORWARD));
}

TEST(Transform, InverseUndoesItOrOnlyItsMoveIfSingular) {
    const M4 skewed{M3::from_rows({2, 1, 0}, {0, -1, 3}, {1, 0.5f, 4}), {1, 2, 3}};
    EXPECT_THAT(skewed.inverse() * skewed * (V3{0.3f, -0.7f, 0.2f}), IsNear({0.3f, -0.7f, 0.2f}));
    // A scale of 1e-13 counts as flat, so only the move is undone.
    const M4 flat = Place{.origin = {1, 2, 3}, .scale = {1, 1e-13f, 1}}.transform();
    EXPECT_EQ(flat.inverse(), (M4{.origin = {-1, -2, -3}}));
}

TEST(Colour, DecodesBothSegmentsOfSrgb) {
    // The top byte 0x12 is ignored. 0x0A lies on the straight segment: 10 / 255 / 12.92.
    EXPECT_THAT(Colour(Srgb{0x12FF800A}), IsNear({1, 0.2158605f, 0.0030353f}, 1e-6f));
}

}  // namespace
}  // namespace ithmoor::toon
