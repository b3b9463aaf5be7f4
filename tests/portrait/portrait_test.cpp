/*
 * Checks two steps of drawing a figure: render, which turns surfaces into an image, and posed,
 * which moves vertices and normals by the poses of their bones. The figures are small enough to
 * work out by hand.
 */
#include <cmath>
#include <utility>

#include "portrait/pose.h"
#include "portrait/render.h"
#include "toon/geometry/primitives.h"
#include "toon/matchers.h"
#include "toon/mesh/sink.h"

namespace ithmoor::portrait {
namespace {

using namespace toon;

TEST(Portrait, ShowsTheNearestFrontFaceWithTheFiguresRightOnTheLeft) {
    Sink sink({}, Level::Near);
    sink.add(Bone::Body, geo::quad(), Colour{1, 0, 0}, {.origin = {0.5f, 1, -1}}, Ink::Off);
    // The green quad spans both halves of the image. The red one lies nearer the viewer, and its
    // positive x puts it on the left.
    sink.add(Bone::Body, geo::quad(), Colour{0, 1, 0}, {.origin = {0, 1, 0}, .scale = V3::all(2)}, Ink::Off);
    const Surfaces figure = std::move(sink).finish();

    const Image front = render(figure, {}, {22, 22});
    EXPECT_EQ(normalised(front.at(6, 11)), (Colour{1, 0, 0}));
    EXPECT_EQ(normalised(front.at(16, 11)), (Colour{0, 1, 0}));
    EXPECT_THAT(render(figure, {.azimuth = BACK}, {22, 22}).at(16, 11), IsNear(BACKDROP));
}

TEST(Portrait, PosesFollowTheChainOfBones) {
    PerBone<V3> joints;
    joints[Bone::ArmR] = {1, 5, 0};
    joints[Bone::ElbowR] = {1, 3, 0};
    Surfaces figure;
    figure.body = {.positions = {{1, 2, 0}}, .normals = {DOWN}, .bones = {{Bone::ElbowR}}, .weights = {{1}}};

    PerBone<M4> poses;
    poses[Bone::ArmR] = bone_pose({0, 0, std::sin(PI / 4), std::cos(PI / 4)}, {1, 5, 0});
    poses[Bone::ElbowR] = bone_pose({0, 0, 0, 1}, {0, -2, 0}, 0.5f);
    const Buf raised = posed(figure, joints, poses, {.origin = FORWARD}).body;
    // The vertex is 1 below the elbow: halved and moved by the elbow's offset it is (0, -2.5, 0),
    // the arm's quarter turn about z makes that (2.5, 0, 0), and the shoulder and origin bring it
    // to (3.5, 5, -1).
    EXPECT_THAT(raised.positions[0], IsNear({3.5f, 5, -1}));
    EXPECT_THAT(raised.normals[0], IsNear({1, 0, 0}));
}

}  // namespace
}  // namespace ithmoor::portrait
