/*
 * Checks the chain that turns sliders into a body against fixed numbers: sliders give the
 * measures, the measures give the face layout and the joints, and the fit carries points from a
 * reference body onto the result. One stout body serves all the tests, so changing its sliders
 * makes most of the expected numbers wrong. Rules that hold for any body, such as the order of
 * bones and the sides they lie on, are checked by loops instead of numbers.
 */
#include <bit>

#include "toon/body/fit.h"
#include "toon/body/skeleton.h"
#include "toon/matchers.h"

namespace ithmoor::toon {
namespace {

// The expected measures and positions were worked out by a separate program, in double precision.

const Dims STOUT = dims_of({.stoutness = 0.7f, .bust = 0.4f, .height = 0.2f, .leg_length = 0.9f});

// Compares the measures as a plain row of floats, in the order in which `Dims` declares them.
// `std::bit_cast` compiles only for equal sizes, so a measure added to `Dims` stops the build
// until the 28 and both lists below are brought into line.
void expect_dims(const Dims& actual, const Dims& expected) {
    using Measures = std::array<float, 28>;
    EXPECT_THAT(std::bit_cast<Measures>(actual),
                testing::Pointwise(testing::FloatNear(1e-5f), std::bit_cast<Measures>(expected)));
}

TEST(Dims, FollowTheSliders) {
    expect_dims(STOUT, {0.874f, 0.7f,   0.4f,   1.008f,  0.1258f, 0.483f,  0.46f,   0.065f,  1.522f,  0.1983f,
                        0.29f,  0.27f,  1.622f, 0.1165f, 0.0803f, 0.0716f, 0.0598f, 0.0532f, 0.1815f, 0.21f,
                        0.201f, 0.207f, 0.766f, 0.152f,  0.155f,  0.1124f, 0.1146f, -0.012f});
    expect_dims(reference_dims(Frame::Feminine),
                {0.91675f, 0.3f,    0.08f,   0.9637f, 0.09396f, 0.4598f, 0.4389f,  0.065f,   1.4197f, 0.107232f,
                 0.285f,   0.275f,  1.4947f, 0.0545f, 0.04094f, 0.0398f, 0.03376f, 0.04248f, 0.1323f, 0.137f,
                 0.146f,   0.1536f, 0.678f,  0.22f,   0.208f,   0.122f,  0.137f,   -0.024f});
}

TEST(FaceLayout, LiesOnTheFrontOfTheHead) {
    const FaceLayout face = face_layout(EyeStyle::Narrow, STOUT);
    // The argument is the sign of the side: -1 is the left, at negative x. The front of the head
    // is towards negative z.
    EXPECT_THAT(face.eye(-1), IsNear({-0.04992f, 0.172f, -0.110108f}));
    EXPECT_THAT((V3{face.mouth_x, face.mouth_y, face.mouth_z}), IsNear({0, 0.07f, -0.133238f}));
    EXPECT_EQ(face.lid_rest, 0.32f);
}

TEST(Skeleton, ParentsComeFirstAndSidesMatchTheirNames) {
    const PerBone<V3> joints = rig::skel(STOUT, face_layout(EyeStyle::Round, STOUT)).joints();
    for (const Bone bone : enum_values<Bone>) {
        // Lets a single pass in enum order place each parent before its children.
        EXPECT_LT(BONES[bone].parent, bone);
        // Looks each name up again, which would fail for one of two bones that shared a name.
        EXPECT_EQ(bone_named(BONES[bone].name), bone);
    }
    for (const Side& side : SIDES) {
        const std::pair<const char*, Bone> limbs[] = {
            {"arm", side.arm}, {"elbow", side.elbow}, {"hand", side.hand}, {"open", side.open}, {"grip", side.grip},
            {"leg", side.leg}, {"knee", side.knee},   {"foot", side.foot}, {"lid", side.lid},   {"eye", side.eye},
        };
        for (const auto& [name, bone] : limbs) {
            EXPECT_EQ(BONES[bone].name, side.named(name));
            // The sign is -1 on the left, so a left joint at x -0.1258 gives 0.1258. A joint on
            // the middle line fails.
            EXPECT_GT(joints[bone].x * side.sign, 0) << name;
        }
    }
    EXPECT_THAT(joints[Bone::FootL], IsNear({-0.1258f, 0.065f, 0}));
    EXPECT_THAT(joints[Bone::SwordHand], IsNear({0.1983f, 0.932f, 0}));
    // The height is the eye's 0.172 on the head plus the 1.622 found among the measures.
    EXPECT_THAT(joints[Bone::LidR], IsNear({0.054f, 1.794f, -0.110108f}));
    EXPECT_THAT(joints[Bone::Cloak], IsNear({0, 1.552f, 0}));
    EXPECT_EQ(joints[Bone::ShieldArm], V3{});
}

TEST(Fit, CarriesEachRegionOntoTheCharacter) {
    const Fit fit(Frame::Feminine, STOUT);
    const struct {
        const char* region;
        Bone bone;
        V3 reference;
        V3 own;
    } cases[] = {
        {"chest", Bone::Body, {0.05f, 1.28f, -0.08f}, {0.06968f, 1.38230f, -0.14460f}},
        {"seat", Bone::Body, {0.1f, 0.95f, 0.07f}, {0.13768f, 0.99430f, 0.11711f}},
        {"crotch", Bone::Body, {0.03f, 0.88f, -0.02f}, {0.03455f, 0.92430f, -0.02602f}},
        {"hem", Bone::Cloak, {0.2f, 0.5f, 0.1f}, {0.27438f, 0.54430f, 0.15499f}},
        {"neck", Bone::Body, {0.03f, 1.6f, 0.02f}, {0.03757f, 1.72730f, 0.02505f}},
        {"upper arm", Bone::ArmL, {-0.15f, 1.3f, 0.01f}, {-0.23546f, 1.40073f, 0.01440f}},
        {"forearm", Bone::ElbowR, {0.22f, 1, -0.02f}, {0.22041f, 1.09920f, -0.01072f}},
        {"hand", Bone::HandR, {0.25f, 0.75f, -0.04f}, {0.20593f, 0.82839f, -0.00260f}},
        {"shin", Bone::KneeL, {-0.1f, 0.3f, 0.03f}, {-0.13765f, 0.31130f, 0.05884f}},
    };
    for (const auto& [region, bone, reference, own] : cases) {
        SCOPED_TRACE(region);
        EXPECT_THAT(fit.point(reference, {bone}, {1}), IsNear(own, 2e-5f));
        // The slot with a negative weight must be passed over, and the two quarters add up to half
        // the point: 0.03484 for the chest's x of 0.06968.
        EXPECT_THAT(fit.point(reference, {Bone::Head, bone, bone}, {-1, 0.25f, 0.25f}), IsNear(own / 2, 2e-5f));
        if (bone == Bone::Cloak) continue;
        // The way back, for height only: the chest's 1.38230 must return to 1.28. The cloak is
        // tried only on the way out.
        EXPECT_NEAR(fit.reference_y(bone, own.y), reference.y, 2e-5);
    }
}

}  // namespace
}  // namespace ithmoor::toon
