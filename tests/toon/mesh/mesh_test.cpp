/*
 * Checks how triangles become drawable surfaces: a `Welder` merges vertices that nearly agree, and
 * a `Sink` turns placed parts into a body mesh and an ink mesh. The sink tests mostly go through
 * `alone`, which runs one part through a fresh sink, and hold the result against counts,
 * hand-worked vectors or the brute-force `slow_normal`. `finish` is called on an rvalue, so a sink
 * or welder is used up by giving its result.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "toon/geometry/primitives.h"
#include "toon/matchers.h"
#include "toon/mesh/sink.h"

namespace ithmoor::toon {
namespace {

using testing::Each;
using testing::ElementsAre;

Surfaces alone(const Geo& geo, const Place& place = {}, Level level = Level::Near) {
    Sink sink({}, level);
    sink.add(Bone::Body, geo, std::nullopt, place, Ink::On);
    return std::move(sink).finish();
}

/// Two triangles that share an edge along y, each with its own vertices.
Geo hinge(float degrees) {
    // Taken in corner order, the faces' normals are (0, 0, -1) and (-sin, 0, -cos), so `degrees`
    // is the angle between them and 0 is flat.
    const float angle = degrees * PI / 180;
    return {.positions = {{}, UP, {1, 0, 0}, {}, {-std::cos(angle), 0, std::sin(angle)}, UP},
            .indices = {0, 1, 2, 3, 4, 5}};
}

/// The crease rule by brute force: every corner of every triangle is looked at.
V3 slow_normal(const Geo& geo, std::size_t corner) {
    // Wraps within the corner's own triangle: corner 4 with `ahead` 2 reads index 3 + 6 % 3 = 3.
    const auto position = [&](std::size_t at, std::size_t ahead) {
        return geo.positions[geo.indices[at / 3 * 3 + (at + ahead) % 3]];
    };
    const auto face = [&](std::size_t at) {
        return normalised(area_vector(position(at, 0), position(at, 1), position(at, 2)));
    };
    V3 sum;
    for (std::size_t other = 0; other < geo.indices.size(); ++other) {
        const V3 here = position(other, 0);
        // Compares positions rather than indices, since one point may be stored under several
        // indices. Faces turned 58 degrees or more from the corner's own are left out.
        if (length(here - position(corner, 0)) > 1e-5f || dot(face(other), face(corner)) < std::cos(58 * PI / 180))
            continue;
        // Weighted by the triangle's angle at this point, so cutting a flat face into more
        // triangles does not pull the normal towards it.
        sum +=
            face(other) * std::acos(dot(normalised(position(other, 1) - here), normalised(position(other, 2) - here)));
    }
    return normalised(sum);
}

TEST(Welder, JoinsOnlyWhatRoundsTheSameAndKeepsTheFirst) {
    const Rgba red{1, 0, 0, 1};
    const BoneWeights half = BoneWeights::blend(Bone::ArmL, Bone::ElbowL, 0.5f);
    Welder welder;
    EXPECT_EQ(welder.vertex({0.000004f, 0, 0}, UP, red, half), 0u);
    // Position, normal and weight are all slightly off here and still weld to vertex 0. Each later
    // call pushes a single attribute too far and gets a new vertex.
    EXPECT_EQ(welder.vertex({}, {0.0004f, 1, 0}, red, BoneWeights::blend(Bone::ArmL, Bone::ElbowL, 0.50004f)), 0u);
    EXPECT_EQ(welder.vertex({0.000006f, 0, 0}, UP, red, half), 1u);
    EXPECT_EQ(welder.vertex({}, {0.0006f, 1, 0}, red, half), 2u);
    EXPECT_EQ(welder.vertex({}, UP, {1, 0, 0, 0.9999f}, half), 3u);
    EXPECT_EQ(welder.vertex({}, UP, red, BoneWeights::blend(Bone::ArmL, Bone::HandL, 0.5f)), 4u);
    EXPECT_EQ(welder.vertex({}, UP, red, BoneWeights::blend(Bone::ArmL, Bone::ElbowL, 0.5001f)), 5u);
    EXPECT_EQ(std::move(welder).finish().positions[0].x, 0.000004f);
}

TEST(Welder, StillFindsItsVerticesAfterGrowing) {
    Welder welder;
    // The first pass hands out indices 0 to 999 while the store grows; the second must get the
    // same ones back.
    for (int pass = 0; pass < 2; ++pass) {
        for (int step = 0; step < 1000; ++step)
            ASSERT_EQ(welder.vertex(UP * fraction(step, 1000), UP, {}, {}), Index(step));
    }
}

TEST(Sink, KeepsSharpEdgesHardOnTheBodyButNotInTheInk) {
    // 57 degrees is under the crease limit, so the two points on the shared edge weld and 6
    // vertices become 4.
    EXPECT_EQ(alone(hinge(57)).body.positions.size(), 4u);
    EXPECT_EQ(alone(hinge(59)).body.positions.size(), 6u);
    EXPECT_EQ(alone(hinge(59)).ink.positions.size(), 4u);
    EXPECT_EQ(alone(geo::box_geo()).body.positions.size(), 24u);
}

TEST(Sink, NormalsMatchTheSlowWay) {
    for (const Geo& shape : {geo::sphere(5, 4), geo::cone(9), geo::torus(3, 8, 0.4f, 4)}) {
        const Buf body = alone(shape).body;
        ASSERT_EQ(body.indices.size(), shape.indices.size());
        for (std::size_t corner = 0; corner < shape.indices.size(); ++corner) {
            // The sink reverses each triangle, so corners 0, 1, 2 are stored as 0, 2, 1: corner 4
            // is found at 3 + 2 = 5.
            const Index stored = body.indices[corner / 3 * 3 + (3 - corner % 3) % 3];
            EXPECT_THAT(body.positions[stored], IsNear(shape.positions[shape.indices[corner]]));
            EXPECT_THAT(body.normals[stored], IsNear(slow_normal(shape, corner), 1e-3f));
        }
    }
}

TEST(Sink, NormalsStayPerpendicularUnderAnyScaleAndMirrorsAreNotRewound) {
    const Geo slope{.positions = {{1, 0, 0}, UP, {0, 0, 1}}, .indices = {0, 1, 2}};
    // The unscaled normal runs along (1, 1, 1). Dividing by the scale gives (-1, 0.5, 0.25), which
    // is (-4, 2, 1) once normalised.
    const Surfaces figure = alone(slope, {.scale = {-1, 2, 4}});
    EXPECT_THAT(figure.body.indices, ElementsAre(0, 2, 1));
    EXPECT_THAT(figure.body.normals, Each(IsNear(normalised({-4, 2, 1}))));
    EXPECT_THAT(figure.ink.normals, Each(IsNear(normalised({-4, 2, 1}))));
}

TEST(Sink, DropsWhatHasNoAreaAndInksNothingFarAway) {
    Geo geo = geo::quad();
    // Adds a triangle with a repeated corner, then a lone index that cannot complete another.
    geo.indices.insert(geo.indices.end(), {0, 0, 1, 2});
    EXPECT_EQ(alone(geo).body.indices.size(), 6u);
    EXPECT_EQ(alone(geo).ink.indices.size(), 6u);
    EXPECT_TRUE(alone(geo, {.scale = {1, 0, 1}}).body.positions.empty());
    EXPECT_TRUE(alone(geo, {}, Level::Far).ink.positions.empty());
}

TEST(Sink, CarriesColourSwayAndSkin) {
    PerBone<V3> joints;
    joints[Bone::Head] = {0, 0.02f, 0};
    const Geo geo{
        .positions = {{0.01f, 0, 0.03f}, UP, FORWARD}, .colours = {{0, 1, 0}}, .indices = {0, 1, 2}, .sway = {0.25f}};
    const Joints bones[] = {{Bone::LegL}, {Bone::KneeL}, {Bone::FootL}};
    const Weights weights[] = {{1}, {0.5f}, {0.25f}};

    Sink sink(joints, Level::Mid);
    sink.add(Bone::Head, geo, WHITE, {}, Ink::On);
    sink.add_skinned(geo, Ink::Off, bones, weights);
    const auto [body, ink] = std::move(sink).finish();

    const Rgba white{1, 1, 1, 1};
    const Rgba magenta{1, 0, 1, 1};
    // Alpha is 1 minus the sway. The tint replaces the colours in the first part; in the second,
    // vertices without a colour turn magenta.
    EXPECT_THAT(body.colours, ElementsAre(Rgba{1, 1, 1, 0.75f}, white, white, Rgba{0, 1, 0, 0.75f}, magenta, magenta));
    EXPECT_EQ(body.positions[0], (V3{0.01f, 0.02f, 0.03f}));
    EXPECT_EQ((BoneWeights{body.bones[0], body.weights[0]}), BoneWeights::rigid(Bone::Head));
    EXPECT_EQ((BoneWeights{body.bones[4], body.weights[4]}), (BoneWeights{bones[1], weights[1]}));
    ASSERT_EQ(ink.colours.size(), 3u);
    // The sine's terms are 37, 51 and 29 times the coordinates of (0.01, 0.02, 0.03). Its y comes
    // from the head joint, so the position is read after placing.
    EXPECT_NEAR(ink.colours[0].r, 1 + 0.25 * std::sin(0.37 + 1.02 + 0.87), 1e-5);
    EXPECT_EQ(ink.colours[0].g, 0.25f);
}

}  // namespace
}  // namespace ithmoor::toon
