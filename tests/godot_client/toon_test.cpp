/*
 * Calls IthmoorToon as a script would and checks its meshes, skins and sizes against figures
 * computed directly by toon::figure. Finished levels go into a cache that belongs to one builder,
 * while the detail and life settings are shared by all builders, so the fixture sets them anew for
 * each test. A call to far_only also starts work on the nearer levels in the background, which
 * later build and mid_body calls pick up. Several tests depend on who still holds a body, because
 * a full cache drops those with too few holders.
 */
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "host/host.h"
#include "toon/dress/figure.h"

namespace ithmoor::host {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// Must describe the same look as guard(), since the expected figures are made from this one and
// the tested ones from the dictionary.
const toon::Look GUARD{.skin = 2, .build = 128, .role = "guard"};

Value guard() { return Dictionary{{"skin", 2}, {"build", 128}}; }

/// A different look for each number up to 255.
Value stranger(int number) { return Dictionary{{"height", number}}; }

// Compares raw memory, so the element types may differ as long as the layout agrees, such as two
// vector types of three floats. It is stricter than comparing numbers: 0.0 and -0.0 do not match.
template <class Left, class Right>
bool same_bytes(const std::vector<Left>& left, const std::vector<Right>& right) {
    const std::size_t size = left.size() * sizeof(Left);
    return size == right.size() * sizeof(Right) && std::memcmp(left.data(), right.data(), size) == 0;
}

void expect_mesh_of(const Value& value, const toon::Buf& buf) {
    const Mesh mesh = Object(value).mesh();
    // The box is the same for each level and is not fitted to the vertices: it spans -1.3 to 1.3
    // sideways and -0.3 to 2.5 in height.
    EXPECT_EQ(mesh.custom_aabb, (Aabb{{-1.3f, -0.3f, -1.3f}, {2.6f, 2.8f, 2.6f}}));
    ASSERT_EQ(mesh.surfaces.size(), 1);
    const Surface& surface = mesh.surfaces[0];
    EXPECT_TRUE(same_bytes(surface.positions, buf.positions));
    EXPECT_TRUE(same_bytes(surface.normals, buf.normals));
    EXPECT_TRUE(same_bytes(surface.colors, buf.colours));
    EXPECT_TRUE(same_bytes(surface.weights, buf.weights));
    EXPECT_TRUE(same_bytes(surface.indices, buf.indices));
    PackedInt32Array bones;
    // The mesh stores joints as one flat list of 32-bit integers, so the groups of bones are
    // unrolled in order before they can be compared.
    for (const toon::Joints& joints : buf.bones) {
        for (const toon::Bone bone : joints) bones.push_back(static_cast<std::int32_t>(bone));
    }
    EXPECT_TRUE(surface.bones == bones);
}

void expect_skin_and_size_of(const Value& result, const toon::Figure& figure) {
    const Skin skin = Object(result["skin"]).skin();
    ASSERT_EQ(skin.binds.size(), 30);
    for (std::size_t bone = 0; bone < skin.binds.size(); ++bone) {
        const toon::V3 joint = figure.skel.joints().values[bone];
        EXPECT_EQ(skin.binds[bone].bone, bone);
        // A bind pose moves its joint to the origin: a joint at (0, 1.2, 0) needs the origin (0,
        // -1.2, 0). The binds are in bone order, so the index serves for both.
        EXPECT_EQ(skin.binds[bone].pose, (Transform3D{.origin = {-joint.x, -joint.y, -joint.z}}));
    }
    EXPECT_EQ(result["scale"], figure.dims.scale);
    EXPECT_EQ(result["height"], figure.height());
}

std::size_t triangles(const toon::Buf& buf) { return buf.indices.size() / 3; }

class Toon : public testing::Test {
protected:
    // The settings outlive a host if a thread keeps the library in memory.
    Toon() {
        builder.call("set_detail", 1);
        builder.call("set_life", 1);
    }

    // Uses far_only because its result carries the key without adding to the count of cached
    // figures.
    std::string key_of(const Value& look, std::string_view role = "") {
        return builder.call("far_only", look, role)["key"].as<std::string>();
    }

    bool is_ready(int level) { return builder.call("upgrade_ready", guard(), "guard", level).as<bool>(); }

    // Members are destroyed in reverse order, so the builder is released while the host still
    // exists. Keep the host first.
    Host host;
    Object builder = host.create("IthmoorToon");
};

TEST_F(Toon, HasItsScriptInterface) {
    EXPECT_THAT(host.class_info("IthmoorToon").method_signatures(),
                ElementsAre("set_detail(level: int)", "set_life(level: int)",
                            "build(look: Dictionary, role: String) -> Dictionary",
                            "far_only(look: Dictionary, role: String) -> Dictionary",
                            "mid_body(look: Dictionary, role: String) -> Dictionary",
                            "far_body(look: Dictionary, role: String) -> ArrayMesh",
                            "const upgrade_ready(look: Dictionary, role: String, level: int) -> bool",
                            "const cached() -> int"));
}

TEST_F(Toon, HandsOverEveryLevelOfAFigure) {
    const toon::Figure near = figure(GUARD, {toon::Level::Near});
    const toon::Figure mid = figure(GUARD, {toon::Level::Mid});
    const toon::Figure far = figure(GUARD, {toon::Level::Far});
    for (const Entry entry : {Entry::Variant, Entry::Typed}) {
        host.use_entry(entry);
        // A new builder starts with an empty cache; with the old one, the triangle counts of the
        // later levels would not be 0 in the second round.
        builder = host.create("IthmoorToon");

        const Value built = builder.call("build", guard(), "guard");
        EXPECT_THAT(built.keys(), ElementsAre("body", "ink", "skin", "scale", "height", "tris", "key"));
        expect_mesh_of(built["body"], near.body);
        expect_mesh_of(built["ink"], near.ink);
        expect_skin_and_size_of(built, near);
        // The five places are near body, near ink, mid body, mid ink and far body. Levels that
        // this builder has not made yet count as 0.
        EXPECT_THAT(built["tris"].as<PackedInt32Array>(),
                    ElementsAre(triangles(near.body), triangles(near.ink), 0, 0, 0));

        const Value middle = builder.call("mid_body", guard(), "guard");
        EXPECT_THAT(middle.keys(), ElementsAre("body", "ink"));
        expect_mesh_of(middle["body"], mid.body);
        expect_mesh_of(middle["ink"], mid.ink);
        expect_mesh_of(builder.call("far_body", guard(), "guard"), far.body);
        // The same figure now reports all its levels, so tris is brought up to date even when
        // build finds its meshes in the cache.
        EXPECT_THAT(builder.call("build", guard(), "guard")["tris"].as<PackedInt32Array>(),
                    ElementsAre(triangles(near.body), triangles(near.ink), triangles(mid.body), triangles(mid.ink),
                                triangles(far.body)));

        const Value distant = builder.call("far_only", guard(), "guard");
        EXPECT_THAT(distant.keys(), ElementsAre("body", "skin", "scale", "height", "key"));
        expect_mesh_of(distant["body"], far.body);
        expect_skin_and_size_of(distant, far);
        // The key names look, role and settings but not the level, so a distant figure can be
        // matched with its near one.
        EXPECT_EQ(distant["key"], built["key"]);
    }
}

TEST_F(Toon, ReadsLooksLeniently) {
    EXPECT_EQ(key_of(guard(), "guard"),
              "Look { skin: 2, hair_style: 0, hair_color: 0, beard_style: 0, face_style: 0, eye_color: 0, "
              "body_frame: 0, build: 128, height: 0, hair: 0, brows: 0, nose: 0, mouth: 0, worn: [], "
              "role: \"guard\", pinned: None, hair_force: None }#d1l1");

    // Colours keep their low 24 bits: -1 becomes 16777215 and (1 << 24) + 5 becomes 5, while the
    // float 2.0 counts as 0. An entry that is not a dictionary is left out, so four entries give
    // three items.
    const Array worn{Dictionary{{"slot", StringName{"Top"}}, {"kind", 7}, {"color", -1}}, "no item",
                     Dictionary{{"color", (1 << 24) + 5}}, Dictionary{{"kind", Value()}, {"color", 2.0}}};
    // Integers are clamped to a byte, and values of another type count as 0. A number under "hair"
    // sets the hair, while a string picks a forced style by its exact lower-case name. Sliders
    // need exactly four floats once other types are skipped: dropping the integer 2 from the five
    // values leaves four, but five floats are refused.
    const std::pair<Dictionary, const char*> cases[] = {
        {{{"skin", 300}}, "{ skin: 255,"},
        {{{StringName{"mouth"}, 3}}, " mouth: 3,"},
        {{{"skin", -5}, {"hair_style", 3.0}, {"hair_color", "3"}, {"beard_style", true}},
         "{ skin: 0, hair_style: 0, hair_color: 0, beard_style: 0,"},
        {{{"hair", 8}}, " hair: 8, brows: 0, nose: 0, mouth: 0, worn: [], role: \"\", pinned: None, hair_force: None"},
        {{{"hair", "bob"}},
         " hair: 0, brows: 0, nose: 0, mouth: 0, worn: [], role: \"\", pinned: None, hair_force: Some(Bob)"},
        {{{"hair", StringName{"afro"}}}, "hair_force: Some(Afro)"},
        {{{"hair", "Bald"}}, "hair_force: None"},
        {{{"sliders", Array{0.1, 2, 0.3, 0.4, 0.5}}}, "pinned: Some([0.1, 0.3, 0.4, 0.5])"},
        {{{"sliders", Array{NAN, 1e300, -1e30, 0.0}}}, "pinned: Some([NaN, inf, -1e30, 0.0])"},
        {{{"sliders", Array{0.1, 0.2, 0.3}}}, "pinned: None"},
        {{{"sliders", Array{0.1, 0.2, 0.3, 0.4, 0.5}}}, "pinned: None"},
        {{{"sliders", PackedFloat32Array{0, 0, 0, 0}}, {"worn", "Tunic"}}, "worn: [], role: \"\", pinned: None"},
        {{{"worn", worn}},
         R"(worn: [WornItem { slot: "Top", kind: "7", color: 16777215 }, WornItem { slot: "", kind: "", color: 5 }, )"
         R"(WornItem { slot: "", kind: "<null>", color: 0 }])"},
    };
    for (const auto& [look, expected] : cases) EXPECT_THAT(key_of(look), HasSubstr(expected));
}

TEST_F(Toon, CachesByLookRoleAndSettings) {
    const Value distant = builder.call("far_only", guard(), "guard");
    // A far_only result is kept, as the repeated call below shows, but does not count here.
    EXPECT_EQ(builder.call("cached"), 0);
    const Value far = builder.call("far_body", guard(), "guard");
    const Value mid = builder.call("mid_body", guard(), "guard");
    const Value near = builder.call("build", guard(), "guard");
    // Bodies compare by identity, so equality means that the same meshes came back, not just
    // similar ones.
    EXPECT_EQ(builder.call("far_only", guard(), "guard"), distant);
    EXPECT_EQ(builder.call("far_body", guard(), "guard"), far);
    EXPECT_EQ(builder.call("mid_body", guard(), "guard"), mid);
    EXPECT_EQ(builder.call("build", guard(), "guard"), near);
    EXPECT_EQ(builder.call("cached"), 1);

    builder.call("mid_body", guard(), "baker");
    // The setting is made on another builder but applies to this one too. With the new role above
    // and this new detail, the first entry becomes three.
    host.create("IthmoorToon").call("set_detail", 2);
    const Value finer = builder.call("build", guard(), "guard");
    EXPECT_GT(finer["tris"].as<PackedInt32Array>()[0], near["tris"].as<PackedInt32Array>()[0]);
    EXPECT_EQ(builder.call("cached"), 3);
}

TEST_F(Toon, ClampsItsSettings) {
    // Detail ends at 2 and life at 1. The last case must be clamped before it is narrowed, since
    // the low 32 bits of 1 << 32 are 0.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5, "}#d0l0"}, {0, "}#d0l0"}, {1, "}#d1l1"}, {7, "}#d2l1"}, {std::int64_t{1} << 32, "}#d2l1"}};
    for (const auto& [level, ending] : cases) {
        builder.call("set_detail", level);
        builder.call("set_life", level);
        EXPECT_THAT(key_of(guard()), EndsWith(ending));
    }
}

TEST_F(Toon, AFullCacheKeepsOnlyBodiesWithTwoOtherHolders) {
    const auto body_of = [&](const char* method, int number) {
        return builder.call(method, stranger(number), "")["body"];
    };
    for (const char* method : {"build", "far_only"}) {
        const Value held_once = body_of(method, 0);
        // Parentheses matter here: they make an array of two references to one body, not a list of
        // the number 2 and a body.
        const Array held_twice(2, body_of(method, 1));
        // Together with numbers 0 and 1 this makes 64 entries, which just fit, so number 0 is
        // still found afterwards.
        for (int number = 2; number < 64; ++number) body_of(method, number);
        EXPECT_EQ(body_of(method, 0), held_once);

        // The 65th look makes the cache drop each body with fewer than two holders besides itself.
        body_of(method, 64);
        // The two references are held_once and the temporary Object, so the cache has let go of
        // its own.
        EXPECT_EQ(Object(held_once).reference_count(), 2);
        EXPECT_NE(body_of(method, 0), held_once);
        EXPECT_EQ(body_of(method, 1), held_twice[0]);
        // What remains is number 1, the newcomer 64 and the rebuilt 0. The far_only round finds
        // the same count, as it adds nothing to it.
        EXPECT_EQ(builder.call("cached"), 3);
    }
}

TEST_F(Toon, ACacheInUseGrows) {
    Array holders;
    for (int number = 0; number < 65; ++number) {
        // Two references for each body leave the cache nothing to drop, so it grows past 64.
        holders.insert(holders.end(), 2, builder.call("build", stranger(number), "")["body"]);
    }
    EXPECT_EQ(builder.call("cached"), 65);
}

TEST_F(Toon, AnUpgradeIsReadyOnceItIsCached) {
    EXPECT_FALSE(is_ready(0));
    builder.call("build", guard(), "guard");
    // Levels beyond the ends count as the nearest one: -1 asks for the near level and 2 for the
    // mid one.
    EXPECT_TRUE(is_ready(0) && is_ready(-1));
    EXPECT_FALSE(is_ready(1) || is_ready(2));
    builder.call("mid_body", guard(), "guard");
    EXPECT_TRUE(is_ready(1) && is_ready(2));
}

TEST_F(Toon, PreparesTheNearerLevelsOfADistantCharacterAndUsesThemUp) {
    builder.call("far_only", guard(), "guard");
    ASSERT_TRUE(host.run_until([&] { return is_ready(1); }));
    // Waiting for the mid level is enough, because the near one is prepared before it.
    EXPECT_TRUE(is_ready(0));
    EXPECT_EQ(builder.call("cached"), 0);
    expect_mesh_of(builder.call("build", guard(), "guard")["body"], figure(GUARD, {toon::Level::Near}).body);
    expect_mesh_of(builder.call("mid_body", guard(), "guard")["body"], figure(GUARD, {toon::Level::Mid}).body);

    // The guard's entry and 63 strangers fill the cache, and the last stranger pushes the unheld
    // guard out. Had the prepared meshes been kept after their use, the guard would still be
    // ready.
    for (int number = 0; number < 64; ++number) builder.call("build", stranger(number), "");
    EXPECT_FALSE(is_ready(0) || is_ready(1));
}

TEST_F(Toon, CanBeFreedAndUnloadedInMidWork) {
    for (int round = 0; round < 3; ++round) {
        builder = host.create("IthmoorToon");
        for (int number = 0; number < 12; ++number) builder.call("far_only", stranger(number), "guard");
    }
    const Value kept = builder.call("build", guard(), "guard");
    // Drops the last builder before the unload, perhaps with figures still in the making; the kept
    // mesh must stay readable without the library that made it.
    builder = Object();
    host.unload();
    host.load();
    expect_mesh_of(kept["body"], figure(GUARD, {}).body);
}

}  // namespace
}  // namespace ithmoor::host
