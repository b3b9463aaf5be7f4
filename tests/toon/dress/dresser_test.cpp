/*
 * Checks how stored pieces are placed on a body and how they are written out as surfaces. The
 * placing tests put one vertex through the fitting rules and compare it with a worked position or
 * with the plain stretch of the body. The emitting tests send a single triangle through a dresser
 * into a sink and read back its colours, skin and triangles. Both use the same middling body, so
 * the expected numbers depend on its measures.
 */
#include "toon/dress/dresser.h"

#include <utility>

#include "toon/dress/fitted.h"
#include "toon/matchers.h"

namespace ithmoor::toon {
namespace {

constexpr BoneWeights TRUNK = BoneWeights::rigid(Bone::Body);

/// Against the reference body, its hips are 0.0412 lower and its shoulders 0.0128 higher. It is 0.2175 to the side of a
/// thigh and 0.18 to that of the waist; its head joint is at 1.5196, and the reference's at 1.4818.
Fit middling() { return {Frame::Masculine, dims_of({0.5f, 0.5f, 0.5f, 0.5f})}; }

// The piece is taken by value, so the added vertex does not reach the caller's case, and the index
// that add_vertex returns picks out the vertex to place.
V3 fitted(Piece piece, V3 stored, Zone zone = Zone::Main) {
    return dress::fitted(middling(), piece, piece.add_vertex(stored, WHITE, zone, TRUNK));
}

// This is where the body's own stretch takes a trunk vertex, the yardstick for pieces or parts of
// them that have no other rule.
V3 stretched(V3 stored) { return middling().point(stored, TRUNK.joints, TRUNK.weights); }

TEST(Fitted, TheFirstRuleThatAppliesPlacesAVertex) {
    const Piece arm_shield{.bone = Bone::ShieldArm, .name = "shield_arm", .local = true};
    // Several cases meet more than one rule, so their results show the order. A fitted scabbard
    // stays where it is stored, but a local one goes to the hip although other local pieces
    // without a bone stay put. At the hip 0.9 becomes 0.9 - 0.0412 = 0.8588. The hand's piece is
    // also marked as head, yet it is placed from the hand's joint.
    const struct {
        Piece piece;
        V3 stored;
        V3 expected;
        Zone zone = Zone::Main;
    } cases[] = {
        {{.name = "scabbard", .fitted = true}, {0.1f, 0.9f, 0.2f}, {0.1f, 0.9f, 0.2f}},
        {{.name = "scabbard", .local = true}, {-0.205f, 0.9f, 0.03f}, {-0.2825f, 0.8588f, 0.15f}},
        {{.bone = Bone::SwordHip}, {-0.205f, 0.9f, 0.03f}, {-0.2825f, 0.8588f, 0.15f}},
        {{.bone = Bone::ShieldBack, .name = "bedroll"}, {0.1f, 1.2f, 0.13f}, {0.1f, 1.2128f, 0.13f}},
        {{.bone = Bone::HandR, .head = true, .local = true}, {0, -0.07f, 0.1f}, {0.19425f, 0.7596f, 0.1f}},
        {{.local = true}, {0.1f, 0.2f, 0.3f}, {0.1f, 0.2f, 0.3f}},
        {arm_shield, {0, 0, -0.08f}, {0, -0.035f, -0.08f}},
        {arm_shield, {0, 0, -0.08f}, {0, 0, -0.08f}, Zone::Fixed},
        {{.head = true}, {0, 1.4938f, -0.024f}, {0, 1.5166f, -0.012f}},
        {{.head = true}, {0.1f, 1.7178f, -0.124f}, {0.083041f, 1.7546f, -0.089957f}},
        {{.head = true}, {0, 1.8178f, -0.024f}, {0, 1.800964f, -0.012f}},
        {{.name = "satchel"}, {0.196f, 0.9f, 0}, {0.25f, 0.8588f, 0.16f}},
        {{.name = "rucksack"}, {0.196f, 0.9f, 0}, stretched({0.196f, 0.9f, 0})},
    };
    for (const auto& [piece, stored, expected, zone] : cases) {
        EXPECT_THAT(fitted(piece, stored, zone), IsNear(expected)) << piece.name;
    }
}

TEST(Fitted, TheBedrollMovesAsOneWithTheUpperBack) {
    const V3 anchor{0, 1.3508f, 0.2f};
    const V3 offset{0.18f, 0.1f, -0.02f};
    // Only the anchor is stretched. The offset is added unchanged, so the roll keeps its shape
    // whatever the back does.
    EXPECT_THAT(fitted({.bone = Bone::Body, .name = "bedroll"}, anchor + offset), IsNear(stretched(anchor) + offset));
}

TEST(Fitted, TheSatchelsStrapFadesFromTheBagToTheBody) {
    // This is the shift of the bag itself in the cases above: 0.196 to 0.25 sideways, 0.9 to
    // 0.8588 in height and 0 to 0.16 in depth.
    const V3 to_hip{0.054f, -0.0412f, 0.16f};
    const std::pair<V3, float> cases[] = {
        {{0.06f, 1, 0}, 0},         {{0.105f, 1, 0}, 0.5f},         {{0.105f, 1.1258f, 0}, 0.25f}, {{0.2f, 1.2f, 0}, 0},
        {{0.2f, 1.0738f, 0.1f}, 1}, {{0.2f, 1.0738f, 0.14f}, 0.9f}, {{0.152f, 1.0738f, 0}, 0.9f},
    };
    for (const auto& [stored, pull] : cases) {
        // A pull of 0 follows the body and 1 follows the bag. At 0.5 the vertex lies halfway
        // between its stretched place and its stored place plus the shift.
        EXPECT_THAT(fitted({.name = "satchel"}, stored), IsNear(lerp(stretched(stored), stored + to_hip, pull)));
    }
}

constexpr Colour grey(float shade) { return V3::all(shade); }

// Two bones share each vertex, so this skin cannot be mistaken for the rigid ones that replace it.
constexpr BoneWeights AT_THE_KNEE = BoneWeights::blend(Bone::LegL, Bone::KneeL, 0.25f);

Piece patch(Zone zone = Zone::Fixed) {
    // Being fitted, the triangle keeps its stored positions, which lets the tests compare them
    // exactly.
    Piece piece{.indices = {0, 1, 2}, .fitted = true};
    for (const V3 corner : {V3{}, UP, FORWARD}) piece.add_vertex(corner, grey(0.5f), zone, AT_THE_KNEE);
    return piece;
}

Surfaces emitted(const Piece& piece) {
    // Each tint has a different shade, so a colour in the result tells which one was used. Skin,
    // hair and eye come from the dresser, the other six from the call to emit.
    const Dresser dresser{middling(), {.skin = grey(0.1f), .hair = grey(0.2f), .eye = grey(0.3f)}};
    Sink sink(dresser.fit.joints, Level::Near);
    dresser.emit(sink, piece, {grey(0.4f), grey(0.5f), grey(0.6f), grey(0.7f), grey(0.8f), grey(0.9f)});
    return std::move(sink).finish();
}

TEST(Dresser, TintsEachZone) {
    using enum Zone;
    const std::pair<Zone, float> cases[] = {{Skin, 0.1f}, {Hair, 0.2f},   {Crown, 0.2f},   {Eye, 0.3f},  {Main, 0.4f},
                                            {Trim, 0.5f}, {Lining, 0.6f}, {Leather, 0.7f}, {Sole, 0.8f}, {Accent, 0.9f},
                                            {Fixed, 1},   {Metal, 1},     {Wood, 1},       {Zone{13}, 1}};
    for (const auto& [zone, tint] : cases) {
        // The tint multiplies the stored 0.5, so Main gives 0.4 / 2 = 0.2. Zones without a tint,
        // and the bare number 13, keep 0.5.
        EXPECT_EQ(emitted(patch(zone)).body.colours.at(0), (Rgba{tint / 2, tint / 2, tint / 2, 1})) << index_of(zone);
    }
}

TEST(Dresser, ABoneReplacesTheStoredSkinAndTheScabbardHasItsOwn) {
    Piece piece = patch();
    // The piece is captured by reference, so each call emits it as the steps below have left it.
    const auto skin = [&] {
        const Buf body = emitted(piece).body;
        EXPECT_EQ(body.positions, piece.positions);
        return BoneWeights{body.bones.at(0), body.weights.at(0)};
    };
    EXPECT_EQ(skin(), AT_THE_KNEE);
    piece.bone = Bone::GripR;
    EXPECT_EQ(skin(), BoneWeights::rigid(Bone::GripR));
    // The name outranks the bone: the grip is still set here, and removing it afterwards changes
    // nothing.
    piece.name = "scabbard";
    EXPECT_EQ(skin(), BoneWeights::rigid(Bone::Scabbard));
    piece.bone.reset();
    EXPECT_EQ(skin(), BoneWeights::rigid(Bone::Scabbard));
}

TEST(Dresser, PassesOnSwayInkAndWholeTriangles) {
    Piece piece = patch();
    // One value for three vertices: the first gets an alpha of 1 - 0.25, and those without a value
    // count as still, with an alpha of 1.
    piece.sway = {0.25f};
    // Seven indices make two whole triangles, the same one wound both ways, and the seventh is
    // dropped.
    piece.indices = {0, 1, 2, 0, 2, 1, 0};
    const Surfaces both_sides = emitted(piece);
    EXPECT_EQ(both_sides.body.indices.size(), 6);
    EXPECT_EQ(both_sides.ink.indices.size(), 6);
    EXPECT_EQ(both_sides.body.colours.at(0).a, 0.75f);
    EXPECT_EQ(both_sides.body.colours.at(1).a, 1);

    piece.ink = false;
    EXPECT_TRUE(emitted(piece).ink.positions.empty());
    // Less than one triangle emits nothing at all, not even its vertices.
    piece.indices = {0, 1};
    EXPECT_TRUE(emitted(piece).body.positions.empty());
}

}  // namespace
}  // namespace ithmoor::toon
