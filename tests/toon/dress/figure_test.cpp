/*
 * Dresses whole characters and checks the finished body and ink surfaces. Broad tests run a seeded
 * crowd through the levels of detail and look for broken geometry or items that yield none;
 * narrower ones use chosen looks for hands, gloves, belt, hair and weapons. Parts are found in the
 * merged body by colour or by bone, going by the first bone of each vertex. Offsets are taken from
 * that bone's rest joint, so one expectation can serve bodies of different sizes.
 */
#include "toon/dress/figure.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string_view>

#include "toon/crowd.h"
#include "toon/dress/item_pieces.h"
#include "toon/dress/measurements.h"
#include "toon/look/colouring.h"
#include "toon/matchers.h"
#include "toon/math/bounds.h"

namespace ithmoor::toon {
namespace {

template <class Value, class Test>
bool all(const std::vector<Value>& values, Test test) {
    // This holds for an empty list too, so an ink surface without geometry passes as sound.
    return std::all_of(values.begin(), values.end(), test);
}

/// The bones on which something has exactly this colour.
std::set<Bone> bones_in(const Buf& body, Colour colour) {
    std::set<Bone> bones;
    for (std::size_t vertex = 0; vertex < body.colours.size(); ++vertex) {
        const Rgba& own = body.colours[vertex];
        // Alpha is left out, since it carries the sway. The colour has to match exactly, so a
        // shaded or blended one is not found.
        if (V3{own.r, own.g, own.b} == colour) bones.insert(body.bones[vertex][0]);
    }
    return bones;
}

/// The vertices that hang on a bone, measured from its joint.
std::vector<V3> on_bone(const Figure& dressed, Bone bone) {
    std::vector<V3> offsets;
    for (std::size_t vertex = 0; vertex < dressed.body.positions.size(); ++vertex) {
        if (dressed.body.bones[vertex][0] != bone) continue;
        offsets.push_back(dressed.body.positions[vertex] - dressed.skel.rests[bone].origin);
    }
    return offsets;
}

void expect_sound(const Buf& surface) {
    // Comparisons with NaN are false, so a NaN or infinite position fails here, which matters for
    // the crowd's hostile sliders. The checks below likewise fail on NaN.
    EXPECT_TRUE(all(surface.positions, [](V3 at) { return length(at) < 3; }));
    EXPECT_TRUE(all(surface.normals, [](V3 normal) { return std::abs(length(normal) - 1) < 1e-4f; }));
    EXPECT_TRUE(all(surface.weights, [](const Weights& weights) {
        return std::abs(std::accumulate(weights.begin(), weights.end(), 0.0f) - 1) < 1e-4f &&
               *std::min_element(weights.begin(), weights.end()) >= 0;
    }));
    // An index equal to the number of vertices is already out of range.
    EXPECT_TRUE(all(surface.indices, [&](Index index) { return index < surface.positions.size(); }));
}

TEST(Figure, AnyLookIsDressedSoundly) {
    std::size_t number = 0;
    // There are 41 kinds of item and each look wears one of them by turn, so 82 looks take each
    // kind twice, besides the random ones.
    for (const Look& look : crowd(82)) {
        // The detail changes after 12 looks, one round of the roles, so 36 looks pair each role
        // with the three details.
        const Detail detail = enum_values<Detail>[number++ / 12 % 3];
        SCOPED_TRACE(look.text());
        for (const Level level : enum_values<Level>) {
            const Figure dressed = figure(look, {level, {detail}});
            expect_sound(dressed.body);
            expect_sound(dressed.ink);
            EXPECT_TRUE(bones_in(dressed.body, {1, 0, 1}).empty());
            EXPECT_EQ(dressed.ink.indices.empty(), level == Level::Far);
        }
    }
}

TEST(Figure, EveryNameThatAnOutfitAsksForYieldsGeometry) {
    std::set<std::string_view> names;
    // More than the 492 looks that pair each of the 12 roles with each of the 41 kinds.
    for (const Look& look : crowd(500)) {
        for (const Worn& worn : Outfit::of(look).items()) names.insert(worn.name);
    }
    EXPECT_EQ(names.size(), 32 + 10) << "every garment, and all that is drawn of the kit but the body";

    for (const Frame frame : enum_values<Frame>) {
        for (const Level level : enum_values<Level>) {
            const auto ctx = wardrobe::Ctx::of(dims_of({0.5f, 0.5f, 0.5f, 0.5f}), {level}, {});
            for (const std::string_view name : names) {
                std::size_t triangles = 0;
                for (const Piece& piece : ItemPieces(name, ctx, frame)) triangles += triangle_count(piece.indices);
                // This works both ways: a pouch must vanish from afar, and anything else must
                // leave at least one triangle on each frame and at each level.
                EXPECT_EQ(triangles == 0, name == "pouch" && level == Level::Far) << name;
            }
        }
    }
}

void expect_hands_on_wrists(const Figure& dressed) {
    for (const Side& side : SIDES) {
        // The forearm's lowest point is measured from the elbow and is negative; adding the
        // forearm's length measures it from the wrist instead. A forearm of 0.26 that ends at
        // -0.25 gives 0.01, so the hand must rise at least 0.01 above its joint to leave no gap.
        const float forearm_end = Bounds::of(on_bone(dressed, side.elbow)).min.y + dressed.dims.forearm_len;
        for (const Bone shape : {side.open, side.grip}) {
            SCOPED_TRACE(BONES[shape].name);
            const Bounds hand = Bounds::of(on_bone(dressed, shape));
            EXPECT_GE(hand.max.y, forearm_end);
            // The tolerance is wide because open hands, grips and gloves, at each level, are held
            // to the same box.
            EXPECT_THAT(hand.min, IsNear({-0.05f, -0.12f, -0.06f}, 0.045f));
            EXPECT_THAT(hand.max, IsNear({0.05f, 0.03f, 0.06f}, 0.045f));
        }
    }
}

TEST(Figure, BothShapesOfHandsAndGlovesMeetTheWristOfEveryBuild) {
    using Bytes = std::vector<std::uint8_t>;
    for (const std::uint8_t frame : Bytes{0, 1, 2}) {
        // These are the two ends of the byte's range.
        for (const std::uint8_t build : Bytes{0, 255}) {
            for (const char* kind : {"", "Gloves"}) {
                const Look look{.body_frame = frame, .build = build, .worn = {{.kind = kind}}};
                SCOPED_TRACE(look.text());
                for (const Level level : enum_values<Level>) expect_hands_on_wrists(figure(look, {level}));
            }
        }
    }
}

TEST(Figure, GlovesReplaceTheHandsAndClothesWhatTheyCover) {
    const Look look{.role = "guard"};
    const Colour skin = Colouring::of(look).skin;
    for (const Level level : enum_values<Level>) {
        const std::set<Bone> bare = bones_in(figure(look, {level}).body, skin);
        // Skin must be found somewhere, or the checks below would pass merely because the colour
        // matched nothing.
        EXPECT_TRUE(bare.contains(Bone::Head));
        for (const Bone covered : {Bone::OpenL, Bone::OpenR, Bone::GripL, Bone::GripR, Bone::FootL, Bone::KneeR}) {
            EXPECT_FALSE(bare.contains(covered)) << BONES[covered].name << ", " << name_of(level);
        }
    }
}

TEST(Figure, FromAfarHandsAreLumpsAndThereIsNoBelt) {
    const Look look{.pinned = Sliders{.stoutness = 1, .bust = 1}};
    const Figure far = figure(look, {Level::Far});
    // The belt is told by its colour on the trunk, and seeing it at the middle level shows that
    // its absence from afar means something.
    EXPECT_TRUE(bones_in(figure(look, {Level::Mid}).body, HIDE).contains(Bone::Body));
    EXPECT_FALSE(bones_in(far.body, HIDE).contains(Bone::Body));

    const Bounds lump = Bounds::of(on_bone(far, Bone::GripL));
    EXPECT_NEAR(lump.min.y, -0.124, 1e-5);
    EXPECT_NEAR(lump.max.y, 0.008, 1e-5);
    // From afar the open hand and the grip are the same lump, vertex for vertex.
    EXPECT_EQ(on_bone(far, Bone::OpenL), on_bone(far, Bone::GripL));
}

TEST(Figure, HeadwearDecidesAboutTheHair) {
    // Two looks that differ only in their hair are dressed alike. If their triangles are the same,
    // the headwear has hidden the hair entirely.
    const auto shows_hair = [](const char* kind, Level level) {
        const Look bald{.worn = {{.kind = kind}}, .hair_force = Hair::Bald};
        Look hairy = bald;
        hairy.hair_force = Hair::Long;
        return figure(hairy, {level}).body.indices != figure(bald, {level}).body.indices;
    };
    EXPECT_TRUE(shows_hair("Cap", Level::Mid));
    EXPECT_FALSE(shows_hair("Cap", Level::Far));
    EXPECT_FALSE(shows_hair("Hood", Level::Near));
}

TEST(Figure, CarriesItsMeasuresAndEveryStateOfItsWeapons) {
    const Figure player = figure({.role = "player", .pinned = Sliders{0.5f, 0.5f, 1, 0.5f}}, {});
    EXPECT_FLOAT_EQ(player.dims.scale, 1.102f);
    // The height already includes the scale: 1.8666 * 1.102 is about 2.057.
    EXPECT_NEAR(player.height(), 1.8666 * 1.102, 1e-5);
    EXPECT_GT(player.skel.rests[Bone::EyeR].origin.x, 0);
    // Sword and shield are present in both their places at once, each on a bone of its own, within
    // the one body surface.
    for (const Bone bone : {Bone::SwordHip, Bone::SwordHand, Bone::Scabbard, Bone::ShieldBack, Bone::ShieldArm}) {
        EXPECT_FALSE(on_bone(player, bone).empty()) << BONES[bone].name;
    }
}

}  // namespace
}  // namespace ithmoor::toon
