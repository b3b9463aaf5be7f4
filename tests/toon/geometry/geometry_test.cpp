/*
 * Checks the mesh builders and the measures taken from their meshes against numbers small enough
 * to work out by hand. Solids are tested by vertex count, triangle count and enclosed volume, flat
 * shapes by the direction of their area vectors, and profiles and shells by single points. Creased
 * normals are compared with a slow sum over all triangles. In these coordinates y points up and
 * forward is negative z, which the expected signs depend on.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "toon/geometry/egg.h"
#include "toon/geometry/grid.h"
#include "toon/geometry/normals.h"
#include "toon/geometry/primitives.h"
#include "toon/geometry/quality.h"
#include "toon/geometry/revolve.h"
#include "toon/matchers.h"
#include "toon/volume.h"

namespace ithmoor::toon {
namespace {

using testing::ElementsAre;

// The crown lies at cy + ry = 0.31 and the front at cz - rz = -0.12, before the jaw changes the
// lower half.
constexpr Egg HEAD{.cy = 0.15f, .ry = 0.16f, .rx = 0.1f, .rz = 0.11f, .cz = -0.01f, .jaw = 0.2f};

// The winding of the triangle decides the direction. An index beyond the positions throws from
// at() and so fails the test.
V3 area_of(const Geo& geo, std::size_t triangle) {
    const auto [a, b, c] = triangle_at(geo.indices, triangle);
    return area_vector(geo.positions.at(a), geo.positions.at(b), geo.positions.at(c));
}

TEST(Primitives, SolidsAreClosedAndFaceOutwards) {
    // Rings are pairs of radius and height. The spindle's end rings have radius 0 and become
    // single vertices, hence 1 + 4 + 1 = 6. With four segments its middle is a square of area 2,
    // scaled by 2 and 3 to 12, and two pyramids of height 1 on it hold 12 x 2 / 3 = 8.
    const geo::Ring spindle[] = {{0, 0}, {1, 1}, {0, 2}};
    // The first ring is repeated at the end to close the outline. Two quarter-turn segments
    // enclose an area of 4 at radius 2 and 1 at radius 1, so the half washer holds (4 - 1) x 1 =
    // 3.
    const geo::Ring washer[] = {{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}};
    const struct {
        const char* name;
        Geo geo;
        std::size_t vertices;
        std::size_t triangles;
        float volume;
    } solids[] = {
        {"box", geo::box_geo(), 8, 12, 1},
        {"octahedron", geo::sphere(4, 2), 15, 8, 4.0f / 3},
        {"sphere", geo::sphere(8, 4), 45, 48, 3.219f},
        {"pyramid", geo::cone(4), 16, 8, 2.0f / 3},
        {"torus", geo::torus(4, 4, 0.5f, TAU), 25, 32, 2},
        {"spindle", geo::revolve(spindle, {.segments = 4, .scale_x = 2, .scale_z = 3}), 6, 8, 8},
        {"half washer", geo::revolve(washer, {.segments = 2, .arc = Arc{1, 1 + PI}, .cap = true}), 17, 24, 3},
        {"tube", geo::tube({.length = 2, .segments = 4, .radius_of = [](float) { return 1.0f; }}), 18, 32, 5.72f},
        {"egg", Egg{.ry = 1, .rx = 1, .rz = 1}.shell({.upper = [](float) { return PI; }, .segments = 4, .rings = 2}), 9,
         12, 4.0f / 3},
    };
    // The egg has the octahedron's volume but more triangles: its last ring keeps four vertices
    // though it shrinks to a point, giving 1 + 4 + 4 = 9 vertices and four triangles without area.
    for (const auto& solid : solids) {
        SCOPED_TRACE(solid.name);
        EXPECT_EQ(solid.geo.positions.size(), solid.vertices);
        EXPECT_EQ(solid.geo.indices.size(), 3 * solid.triangles);
        // Only a closed surface has the same volume from everywhere.
        for (const V3 seen_from : {V3{}, V3{3, -2, 5}})
            EXPECT_NEAR(volume_of(solid.geo, seen_from), solid.volume, 1e-3);
    }
}

TEST(Primitives, FlatShapesFaceForwardWhicheverWayTheyAreDrawn) {
    // A band has as many columns as its shorter line allows: five points against three give two
    // columns, so four triangles, whichever line comes first.
    const V3 low[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    const V3 high[] = {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
    const geo::StrokePoint leftwards[] = {{{2, 0, 0}, 0.1f}, {{1, 1, 0}, 0.2f}, {{0, 0, 0}, 0.1f}};
    const std::pair<Geo, std::size_t> shapes[] = {
        {geo::disc(8), 8},           {geo::quad(), 2}, {geo::band(low, high), 4}, {geo::band(high, low), 4},
        {geo::stroke(leftwards), 8},
    };
    for (const auto& [shape, triangles] : shapes) {
        ASSERT_EQ(triangle_count(shape.indices), triangles);
        for (std::size_t triangle = 0; triangle < triangles; ++triangle) EXPECT_LT(area_of(shape, triangle).z, 0);
    }
    // A stroke has three vertices per point, so number 4 is the middle of the second point. It
    // stands forward by 0.8 of the width there: 0.8 x 0.2 = 0.16.
    EXPECT_THAT(geo::stroke(leftwards).positions[4], IsNear({1, 1, -0.16f}));
}

TEST(Primitives, DegenerateOnesStayFinite) {
    // Two equal points give the stroke no direction, and zero segments give no angle to step by;
    // either could end in a division by zero.
    const geo::StrokePoint twice[] = {{{1, 1, 0}, 0.1f}, {{1, 1, 0}, 0.1f}};
    for (const Geo& shape : {geo::stroke(twice), geo::cone(0), geo::disc(0), geo::sphere(0, 0), geo::stroke({})}) {
        // The length is not finite as soon as one coordinate is infinite or NaN, so one check
        // covers all three.
        for (const V3 position : shape.positions) EXPECT_TRUE(std::isfinite(length(position)));
    }
}

TEST(Profile, SmoothsThroughItsPointsWithoutGoingNegative) {
    const Profile corner{{1, 0}, {0, 1}, {0, 2}};
    EXPECT_EQ(geo::smooth_profile(corner, 1), corner);
    // The curve is a Catmull-Rom spline with its end points doubled. Halfway along the first
    // stretch y is (9 x 1 - 2) / 16 = 0.4375. Halfway along the second the radius would be -1 /
    // 16, which is raised to 0.
    EXPECT_EQ(geo::smooth_profile(corner, 2), (Profile{{1, 0}, {0.5f, 0.4375f}, {0, 1}, {0, 1.5625f}, {0, 2}}));
}

TEST(Profile, GoesOnBelowAndEndsAbove) {
    const Profile profile{{1, 0}, {2, 1}, {4, 2}};
    // The list holds pairs of expected radius and height. Below the profile the first slope goes
    // on, so y = -0.5 gives 1 - 0.5 = 0.5; above the last point the radius is 0 at once.
    for (const auto [radius, y] : Profile{{0.5f, -0.5f}, {1.25f, 0.25f}, {3, 1.5f}, {4, 2}, {0, 2.1f}}) {
        EXPECT_FLOAT_EQ(geo::radius_at(profile, y), radius);
    }
}

TEST(Revolve, SplitsChangeTheColourSharply) {
    // Splits at either end, beyond the profile or given twice add nothing. The one that is left,
    // 0.25, adds two rings at the same place, coloured from 0.0001 below and above it.
    const float splits[] = {0, 0.25f, 1, 7, 0.25f};
    const auto rings = geo::with_splits(
        Profile{{1, 0}, {2, 1}}, [](float y) { return V3::all(y); }, splits);
    ASSERT_EQ(rings.size(), 4u);
    EXPECT_THAT((V3{rings[1].radius, rings[1].y, rings[1].colour.x}), IsNear({1.25f, 0.25f, 0.2499f}));
    EXPECT_THAT((V3{rings[2].radius, rings[2].y, rings[2].colour.x}), IsNear({1.25f, 0.25f, 0.2501f}));
}

TEST(Revolve, StartsInFrontAndKeepsAPinchedMiddleRing) {
    const geo::Ring hourglass[] = {{1, 0}, {0, 1}, {1, 2}};
    const Geo geo =
        geo::revolve(hourglass, {.segments = 4, .shift = [](std::size_t ring) { return ring == 2 ? 5.0f : 0.0f; }});
    // A ring of radius 0 shrinks to one vertex only at an end. In the middle it keeps its four, so
    // that the rings on both sides can join it: 3 x 4 = 12.
    ASSERT_EQ(geo.positions.size(), 12u);
    EXPECT_THAT(geo.positions[0], IsNear(FORWARD));
    // Vertex 9 is the second of the third ring, a quarter turn from the front, and the shift of 5
    // moves it along z.
    EXPECT_THAT(geo.positions[9], IsNear({1, 2, 5}));
}

TEST(Egg, HasAWideJawAndAForwardChin) {
    EXPECT_THAT(HEAD.point(PI / 2, PI / 2, 0.01f), IsNear({0.11f, 0.15f, -0.01f}));
    // 120 degrees down, the girth is 1.05 x 0.95 x sin 120.
    EXPECT_THAT(HEAD.point(TAU / 3, 0, 0), IsNear({0, 0.07f, -0.01f - 0.11f * 0.86386f - 0.003f}));
    // A height above the crown is taken as the crown itself, at polar angle 0.
    EXPECT_FLOAT_EQ(HEAD.polar_at(9), 0);
}

TEST(Egg, ShellsCloseOverTheCrownOrTuckUnder) {
    const Geo dome = HEAD.shell({.upper = [](float) { return 1.0f; }, .lift = 0.02f, .segments = 4});
    // Without a lower edge the shell is a fan round a single crown vertex, number 0, which lies at
    // 0.15 + 0.16 + 0.02 = 0.33.
    EXPECT_THAT(dome.indices, ElementsAre(0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4));
    EXPECT_THAT(dome.positions[0], IsNear({0, 0.33f, -0.01f}));

    const Geo band = HEAD.shell({
        .lower = [](float) { return 0.5f; },
        .upper = [](float azimuth) { return 1.5f + 0.1f * azimuth; },
        .offset = [](float polar, float) { return 0.01f * polar; },
        .lift = 0.02f,
        .segments = 3,
        .arc = Arc{-1, 1},
        .tuck = true,
    });
    // An open arc of three segments has four columns, and there are three rows: the lower edge,
    // the upper edge and the tuck.
    ASSERT_EQ(band.positions.size(), 12u);
    EXPECT_EQ(triangle_count(band.indices), 12u);
    // Vertex 4 starts the upper edge at azimuth -1: the polar angle is 1.5 - 0.1 = 1.4, and the
    // height over the skin is 0.02 + 0.01 x 1.4 = 0.034.
    EXPECT_THAT(band.positions[4], IsNear(HEAD.point(1.4f, -1, 0.034f)));
    // Vertex 11 ends the tuck at azimuth 1. It lies 0.04 further down than the edge at 1.6 and
    // 0.004 under the skin, which hides the rim.
    EXPECT_THAT(band.positions[11], IsNear(HEAD.point(1.64f, 1, -0.004f)));
}

TEST(Normals, AreSharedAcrossSeamsAndPoles) {
    const Geo ball = geo::sphere(8, 4);
    const std::vector<V3> normals = geo::smooth_normals(ball);
    for (std::size_t vertex = 0; vertex < normals.size(); ++vertex)
        EXPECT_GT(dot(normals[vertex], ball.positions[vertex]), 0.98f);
    // Rows have nine vertices, the last at the same place as the first, so 9 and 17 are the two
    // sides of the seam. Vertex 3 is one of the copies of the upper pole.
    EXPECT_EQ(normals[9], normals[17]);
    EXPECT_THAT(normals[3], IsNear(UP));
}

/// The creased normal summed the slow way: over every triangle with a corner at the same point, whose face bends less
/// than 58 degrees from the triangle's own, weighted by its angle at that corner.
V3 creased_by_hand(const Geo& geo, std::size_t triangle, Index vertex) {
    const auto unit_normal = [&](std::size_t face) { return normalised(area_of(geo, face)); };
    // Points are matched on a grid, not by index, so the copies along a seam count as one point.
    const GridPoint point = GridPoint::nearest(geo.positions[vertex], GridPoint::COARSE);
    const V3 own = unit_normal(triangle);
    V3 sum;
    for (std::size_t face = 0; face < triangle_count(geo.indices); ++face) {
        const Triangle corners = triangle_at(geo.indices, face);
        for (std::size_t corner = 0; corner < 3; ++corner) {
            if (GridPoint::nearest(geo.positions[corners[corner]], GridPoint::COARSE) != point) continue;
            const V3 at = geo.positions[corners[corner]];
            const V3 to_next = normalised(geo.positions[corners[(corner + 1) % 3]] - at);
            const V3 to_previous = normalised(geo.positions[corners[(corner + 2) % 3]] - at);
            // Rounding can push the dot product just past 1, where acos would give NaN.
            const float angle = std::acos(std::clamp(dot(to_next, to_previous), -1.0f, 1.0f));
            // At a box corner the other sides stand at 90 degrees, and 0 is below cos 58 = 0.53,
            // so just the triangles of the own side add up. The sum is not normalised, and its
            // length there is PI / 2.
            if (dot(own, unit_normal(face)) >= std::cos(58 * PI / 180)) sum += unit_normal(face) * angle;
        }
    }
    return sum;
}

TEST(Normals, CreasedSumTheFacesThatBendLittleFromEachCornersOwnWhetherOrNotThePointHasSharpEdges) {
    // A box has only sharp corners, a fine ball none, and a coarse one both sharp and smooth points.
    for (const Geo& geo : {geo::box_geo(), geo::sphere(16, 8), geo::sphere(5, 3), geo::cone(6)}) {
        geo::Normals normals;
        normals.measure(geo.positions, geo.indices);
        for (std::size_t triangle = 0; triangle < triangle_count(geo.indices); ++triangle) {
            for (const Index vertex : triangle_at(geo.indices, triangle)) {
                EXPECT_THAT(normals.creased(triangle, vertex), IsNear(creased_by_hand(geo, triangle, vertex), 1e-5f))
                    << "triangle " << triangle << ", vertex " << vertex << " of " << geo.positions.size();
            }
        }
    }
}

TEST(Normals, AreAlikeRoundAVertexOnlyWhereTheCreasedNormalIsTheSameAtEachOfItsTriangles) {
    // Every corner of a box is sharp and every point of a fine ball smooth; a coarse ball and a cone have both.
    struct Case {
        Geo geo;
        std::optional<bool> everywhere;  ///< Whether all vertices are alike round, or none, when that is known.
    };
    for (const auto& [geo, everywhere] : {Case{geo::box_geo(), false}, Case{geo::sphere(16, 8), true},
                                          Case{geo::sphere(5, 3), {}}, Case{geo::cone(6), {}}}) {
        geo::Normals normals;
        normals.measure(geo.positions, geo.indices);
        std::map<Index, V3> first_seen;
        for (std::size_t triangle = 0; triangle < triangle_count(geo.indices); ++triangle) {
            for (const Index vertex : triangle_at(geo.indices, triangle)) {
                if (everywhere) {
                    EXPECT_EQ(normals.creased_alike_round(vertex), *everywhere) << "vertex " << vertex;
                }
                if (!normals.creased_alike_round(vertex)) continue;
                const V3 creased = normals.creased(triangle, vertex);
                // The first normal seen at a vertex is stored, and later ones must equal it
                // exactly, with no tolerance: a vertex that is alike round can then use one normal
                // for all its triangles.
                EXPECT_EQ(first_seen.try_emplace(vertex, creased).first->second, creased)
                    << "triangle " << triangle << ", vertex " << vertex << " of " << geo.positions.size();
            }
        }
    }
}

TEST(Grid, RoundsAwayFromZeroAndTakesAnyNumber) {
    using Limits = std::numeric_limits<std::int32_t>;
    // At 2 cells per unit, 0.25 becomes 0.5 and goes up to 1, while 0.24 becomes 0.48 and goes to
    // 0.
    EXPECT_EQ(GridPoint::nearest({0.25f, -0.25f, 0.24f}, 2), (GridPoint{1, -1, 0}));
    // Converting such floats to an integer directly is undefined behaviour, so they stop at the
    // limits, and NaN becomes 0.
    EXPECT_EQ(GridPoint::nearest({1e30f, -1e30f, NAN}, 2), (GridPoint{Limits::max(), Limits::min(), 0}));
}

TEST(Quality, OnlyTheNearLevelFollowsTheDetail) {
    const auto by_detail = [](Level level, int near) {
        std::vector<int> counts;
        for (const Detail detail : enum_values<Detail>) counts.push_back(Quality{level, {detail}}.count(near, 7, 5));
        return counts;
    };
    // The highest detail adds half as much again, 12 to 18, and the middle one keeps the number.
    // Nothing falls below 3, the fewest sides that enclose an area.
    EXPECT_THAT(by_detail(Level::Near, 12), ElementsAre(10, 12, 18));
    EXPECT_THAT(by_detail(Level::Near, 10), ElementsAre(9, 10, 15));
    EXPECT_THAT(by_detail(Level::Near, 2), ElementsAre(3, 3, 3));
    EXPECT_THAT(by_detail(Level::Far, 12), ElementsAre(5, 5, 5));
    EXPECT_EQ(Quality{Level::Mid}.sph(12, 8).positions, geo::sphere(7, 5).positions);
    EXPECT_EQ(Quality{Level::Far}.sph(12, 5).positions, geo::sphere(6, 4).positions);
}

}  // namespace
}  // namespace ithmoor::toon
