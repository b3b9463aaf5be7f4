#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "toon/body/torso.h"
#include "toon/geometry/primitives.h"
#include "toon/wardrobe/ctx.h"
#include "toon/wardrobe/drape.h"

namespace ithmoor::toon::wardrobe {
namespace {

using testing::Each;
using testing::ElementsAre;

const Sections TUBE{{.y = 0, .girth = circle(1)}, {.y = 1, .girth = circle(1)}};

Piece turned(const Sections& sections, int segments, std::optional<Arc> arc = {}, float thickness = 0) {
    const LatheSpec spec{.segments = segments, .skin = follows(Bone::Body), .arc = arc};
    Mesh mesh("test");
    if (thickness > 0) {
        mesh.sheet(sections, spec, thickness);
    } else {
        mesh.lathe(sections, spec);
    }
    return std::move(mesh).finish();
}

using Counts = std::pair<std::size_t, std::size_t>;

Counts vertices_and_triangles(const Piece& piece) { return {piece.positions.size(), triangle_count(piece.indices)}; }

TEST(Mesh, OnlyAnEndPoleIsASingleVertexAndOnlyAnArcRepeatsItsEnds) {
    const Sections capsule{{.y = 0, .girth = POLE}, {.y = 1, .girth = circle(1)}, {.y = 2, .girth = circle(-1)}};
    const Sections hourglass{{.y = 0, .girth = circle(1)}, {.y = 1, .girth = POLE}, {.y = 2, .girth = circle(1)}};
    EXPECT_EQ(vertices_and_triangles(turned(TUBE, 8)), Counts(16, 16));
    EXPECT_EQ(vertices_and_triangles(turned(TUBE, 8, Arc{0, 1})), Counts(18, 16));
    EXPECT_EQ(vertices_and_triangles(turned(capsule, 8)), Counts(10, 16));
    EXPECT_EQ(vertices_and_triangles(turned(hourglass, 8)), Counts(24, 32));
    EXPECT_EQ(vertices_and_triangles(turned(hourglass, 8, {}, 0.1f)), Counts(48, 100));
    EXPECT_EQ(vertices_and_triangles(turned(hourglass, 8, Arc{0, 1}, 0.1f)), Counts(54, 104));
}

TEST(Mesh, ALatheStartsInFrontTurnsToTheRightAndClosesItsRings) {
    const Piece piece = turned(TUBE, 4);
    EXPECT_EQ(piece.positions[0], FORWARD);
    EXPECT_FLOAT_EQ(piece.positions[1].x, 1);
    EXPECT_THAT(piece.indices, ElementsAre(0, 5, 1, 0, 4, 5, 1, 6, 2, 1, 5, 6, 2, 7, 3, 2, 6, 7, 3, 4, 0, 3, 7, 4));
}

TEST(Mesh, ASheetThickerThanItsRadiusKeepsAnInside) {
    EXPECT_EQ(turned(TUBE, 4, {}, 2).positions[8], FORWARD * 0.001f);
}

TEST(Mesh, AMirroredPartStillFacesOutAndItsColoursShadeThePaint) {
    Geo part = geo::box_geo();
    part.colours.assign(part.positions.size(), {1, 0.5f, 0});
    Mesh mesh("test");
    mesh.geo(part, {.scale = {-1, 1, 1}}, TRIM.shaded(0.5f), Bone::Head);
    const Piece piece = std::move(mesh).finish();
    EXPECT_THAT(piece.colours, Each(Colour{0.5f, 0.25f, 0}));
    for (std::size_t triangle = 0; triangle < triangle_count(piece.indices); ++triangle) {
        const auto [a, b, c] = triangle_at(piece.indices, triangle);
        EXPECT_GT(dot(area_vector(piece.positions[a], piece.positions[b], piece.positions[c]), piece.positions[a]), 0);
    }
}

TEST(Ctx, TakesTheHangOfTheOutermostTop) {
    const auto ease_of = [](const Outfit& outfit) { return Ctx::of(dims_of({}), {}, outfit).hang.ease; };
    EXPECT_EQ(ease_of({}), 0.01f);
    EXPECT_EQ(ease_of({.mail = true}), 0.014f);
    EXPECT_EQ(ease_of({.mail = true, .outer_top = Top::Tabard}), 0.05f);
    EXPECT_EQ(ease_of({.outer_top = Top::Gown}), 0.009f);
}

TEST(Ctx, ThinsRingsByLevelAndSparesMarkedOnesUnlessFar) {
    const auto heights_left = [](Level level, int count) {
        Rings rings;
        for (int at = 0; at < count; ++at) rings.push_back({.y = static_cast<float>(at), .keep = at == 5});
        std::vector<float> heights;
        for (const Ring& ring : Ctx{.quality = {level}}.thin(rings)) heights.push_back(ring.y);
        return heights;
    };
    EXPECT_THAT(heights_left(Level::Near, 4), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(heights_left(Level::Mid, 8), ElementsAre(0, 2, 4, 5, 6, 7));
    EXPECT_THAT(heights_left(Level::Far, 8), ElementsAre(0, 3, 6, 7));
    EXPECT_THAT(heights_left(Level::Far, 0), ElementsAre());
}

TEST(Ctx, ClothFollowsTheTrunkThenFlaresAndClearsTheThighs) {
    // The slightest body: pelvis 0.118, depth 0.62, hip joints 0.072 out, thighs 0.3696 long and 0.052 to 0.03536
    // round.
    const Dims dims = dims_of({});
    const float knee = dims.hip_y - dims.thigh_len;
    const auto expect_girth = [&](Top top, float y, float flare, Girth expected) {
        const Girth girth = Ctx::of(dims, {}, {.outer_top = top}).trunk_or_skirt(y, 0.01f, {knee, flare});
        EXPECT_NEAR(girth.rx, expected.rx, 1e-5) << y;
        EXPECT_NEAR(girth.rz, expected.rz, 1e-5) << y;
    };
    expect_girth(Top::None, dims.hip_y + 0.06f, 0.2f, {0.128f, 0.07936f});
    expect_girth(Top::None, dims.hip_y, 0, {0.154f, 0.09548f});
    expect_girth(Top::None, knee, 0.2f, {0.328f, 0.20336f});
    expect_girth(Top::None, knee, 0, {0.13736f, 0.096232f});
    expect_girth(Top::Gown, knee, 0, {0.13736f, 0.114712f});

    const Ctx ctx = Ctx::of(dims, {}, {});
    EXPECT_EQ(ctx.trunk(dims.shoulder_y + 1, 0).rx, ctx.trunk(dims.shoulder_y + 0.04f, 0).rx);
}

TEST(Ctx, ARingRoundTheNeckGoesRoundTheNeckOfTheTopAndMovesNoFurtherThanItMust) {
    constexpr float EASE = 0.002f;
    const Ctx ctx = Ctx::of(dims_of({}), {}, {.outer_top = Top::Robe});
    const Sec& neck = ctx.top.back();
    const auto front_and_back = [](const Sec& ring) {
        return std::pair{ring.cz - ring.girth.rz, ring.cz + ring.girth.rz};
    };
    const auto round_neck = [&](float radius, float cz) {
        return ctx.round_top_neck({.y = neck.y, .girth = circle(radius), .cz = cz}, EASE);
    };

    // A ring too small all round becomes the top's neck with the ease.
    const Sec small = round_neck(0.01f, 0.004f);
    EXPECT_FLOAT_EQ(small.girth.rx, neck.girth.rx + EASE);
    EXPECT_FLOAT_EQ(small.cz - small.girth.rz, -(neck.girth.rz + EASE));
    EXPECT_FLOAT_EQ(small.cz + small.girth.rz, neck.girth.rz + EASE);
    // One that lies far enough out behind, but not in front, keeps its back where it was.
    const Sec behind = round_neck(neck.girth.rz + 0.004f, 0.008f);
    EXPECT_FLOAT_EQ(front_and_back(behind).first, -(neck.girth.rz + EASE));
    EXPECT_FLOAT_EQ(front_and_back(behind).second, neck.girth.rz + 0.012f);
    // One round it already, or round a top that is not known, is left as it is.
    const Sec loose = round_neck(neck.girth.rx + 0.01f, 0);
    EXPECT_EQ(front_and_back(loose), front_and_back({.girth = circle(neck.girth.rx + 0.01f)}));
    const Sec unknown = Ctx{}.round_top_neck({.girth = circle(0.01f), .cz = 0.004f}, EASE);
    EXPECT_EQ(front_and_back(unknown), front_and_back({.girth = circle(0.01f), .cz = 0.004f}));
    // Nor does one round the bare neck above a dress that ends at the shoulders.
    for (const Top dress : {Top::Gown, Top::Kirtle}) {
        const Ctx dressed = Ctx::of(dims_of({}), {}, {.outer_top = dress});
        const Sec bare = dressed.round_top_neck({.y = neck.y, .girth = circle(0.01f), .cz = 0.004f}, EASE);
        EXPECT_EQ(front_and_back(bare), front_and_back({.girth = circle(0.01f), .cz = 0.004f}));
    }
}

TEST(Drape, ClearingHeedsWhereARingIsCentredAndWhetherItSwells) {
    // High above any body, where nothing swells, a ring centred behind the axis must be deeper to clear in front.
    const Dims dims = dims_of({});
    Sections behind{{.y = 10, .girth = circle(1), .cz = 0.1f}, {.y = 11, .girth = circle(1), .cz = 0.1f}};
    clear_between(
        dims, behind, [](float) { return circle(1); }, 0);
    for (const Sec& section : behind) {
        EXPECT_FLOAT_EQ(section.girth.rx, 1);
        EXPECT_NEAR(section.girth.rz, 1.1f, 1e-5f);
    }

    // Over a full chest, a ring that is not swollen with the body must stand out as far as the chest does.
    const Dims busty = dims_of({.bust = 1});
    const float chest = busty.shoulder_y - 0.12f;
    const auto cleared = [&](Swelling swelling) {
        Sections sections{{.y = chest - 0.02f, .girth = {0.15f, 0.1f}}, {.y = chest + 0.02f, .girth = {0.15f, 0.1f}}};
        clear_between(
            busty, sections,
            [](float) {
                return Girth{0.15f, 0.1f};
            },
            0, Pinned::None, swelling);
        return sections.front().girth.rz;
    };
    EXPECT_NEAR(cleared(Swelling::WithBody), 0.1f, 0.002f);
    EXPECT_GT(cleared(Swelling::None), 0.1f * Bulges::at(busty, chest - 0.02f).front);
}

TEST(Drape, TheTwoRingsOfASeamMoveOutTogether) {
    // High above any body, a band that must clear more than the band above it widens the seam between them as one.
    Sections sections{{.y = 10, .girth = circle(1)},
                      {.y = 11, .girth = circle(1)},
                      {.y = 11, .girth = circle(1)},
                      {.y = 12, .girth = circle(1)}};
    clear_between(
        dims_of({}), sections, [](float y) { return circle(y < 10.9f ? 1.2f : 0.5f); }, 0);
    EXPECT_GT(sections[1].girth.rx, 1);
    EXPECT_EQ(sections[2].girth.rx, sections[1].girth.rx);
    EXPECT_EQ(sections[2].girth.rz, sections[1].girth.rz);
    EXPECT_EQ(sections[3].girth.rx, 1);
}

TEST(Drape, ABandClearsWhatBendsBetweenTheHeightsLookedAt) {
    // High above any body, what is covered bends out sharply at one height, between those at which a band is looked at.
    const Dims dims = dims_of({});
    const auto bent_at = [](float bend, float out) {
        return [=](float y) { return circle(1 + out * std::max(1 - std::abs(y - bend) / 0.005f, 0.0f)); };
    };
    const auto band_at = [](const Sections& sections, float y) {
        const float t = (y - sections[0].y) / (sections[1].y - sections[0].y);
        return lerp(sections[0].girth.rx, sections[1].girth.rx, t);
    };

    Sections sections{{.y = 10, .girth = circle(1)}, {.y = 11, .girth = circle(1)}};
    clear_between(dims, sections, bent_at(10.8f, 0.2f), 0);
    EXPECT_LT(band_at(sections, 10.8f), 1.1f);
    const std::array bends{10.8f};
    clear_bends(dims, sections, bent_at(10.8f, 0.2f), bends, 0);
    EXPECT_NEAR(band_at(sections, 10.8f), 1.2f, 1e-5f);
    // The nearer ring moves the more, by the least that clears it.
    EXPECT_NEAR(sections[0].girth.rx - 1, 0.2f * 0.2f / (0.04f + 0.64f), 1e-5f);
    EXPECT_NEAR(sections[1].girth.rx - 1, 0.2f * 0.8f / (0.04f + 0.64f), 1e-5f);

    // A ring held still, as one round the neck, leaves the other to move for both.
    Sections held{{.y = 10, .girth = circle(1)}, {.y = 11, .girth = circle(1)}};
    const std::array lower{10.45f};
    clear_bends(dims, held, bent_at(10.45f, 0.1f), lower, 0, Pinned::Top);
    EXPECT_NEAR(band_at(held, 10.45f), 1.1f, 1e-5f);
    EXPECT_EQ(held[1].girth.rx, 1);
}

TEST(Drape, EaseBlendsSmoothlyAndIsLevelBeyondItsPoints) {
    const std::vector<EasePoint> points{{0, 1}, {4, 3}, {5, 0}};
    EXPECT_EQ(ease_at(points, -1), 1);
    EXPECT_EQ(ease_at(points, 1), 1.3125f);
    EXPECT_EQ(ease_at(points, 4.5f), 1.5f);
    EXPECT_EQ(ease_at(points, 9), 0);
}

}  // namespace
}  // namespace ithmoor::toon::wardrobe
