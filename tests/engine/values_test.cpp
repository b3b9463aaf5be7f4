/*
 * Sends values between the simulated host and the probe extension and compares what comes back.
 * Echo shows that single values survive both conversions, while Workshop builds and reads
 * containers, meshes, skins and skeletons. For objects the tests also follow the reference counts,
 * so that a reference too many or too few shows up as a wrong number. Each test starts with its
 * own host from the fixture and runs once for each way of calling a method.
 */
#include "engine/probe_fixture.h"

namespace ithmoor::host {
namespace {

using testing::ElementsAre;

using Values = ProbeTest;
INSTANTIATE_TEST_SUITE_P(, Values, testing::Values(Entry::Variant, Entry::Typed), testing::PrintToStringParamName());

TEST_P(Values, EveryTypeCrossesUnchanged) {
    const Array values{
        true,
        INT64_MIN,
        0.1,
        "olá",
        Vector2{1, 2},
        Rect2{1, 2, 3, 4},
        Vector3{1, 2, 3},
        Quaternion{1, 2, 3, 4},
        Aabb{{1, 2, 3}, {4, 5, 6}},
        Transform3D{{{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}, {10, 11, 12}},
        Color{1, 2, 3, 4},
        StringName{"name"},
        Dictionary{{"b", 1}, {"a", Array{2, 3}}},
        Array{1, "two", Value()},
        PackedInt32Array{1, -2},
        PackedFloat32Array{0.5F},
        PackedStringArray{"a", ""},
        PackedVector2Array{{1, 2}},
        PackedVector3Array{{1, 2, 3}},
        PackedColorArray{{1, 2, 3, 4}},
    };
    // Each value crosses twice: through the method bound for its own type, then through the one
    // that takes any Variant.
    for (const Value& value : values) {
        EXPECT_EQ(host.call_static("Echo", type_name(value.type()), value), value);
        EXPECT_EQ(host.call_static("Echo", "Variant", value), value);
    }
    // Null has no typed method in Echo, so it can only go through "Variant".
    EXPECT_EQ(host.call_static("Echo", "Variant", Value()), Value());
}

TEST_P(Values, TextsOfAnyLengthCrossAsUtf8) {
    // The lengths lie on both sides of 128. As "ã" takes two bytes in UTF-8, 127 letters and an
    // "ã" are 128 characters but 129 bytes, which tells a count of characters from a count of
    // bytes.
    for (const std::size_t length : {0, 127, 128, 129, 5000}) {
        const std::string text(length, 'x');
        EXPECT_EQ(host.call_static("Echo", "text", text), text);
        EXPECT_EQ(host.call_static("Echo", "text", text + "ã"), text + "ã");
    }
}

TEST_P(Values, StrictConversionsAreServed) {
    // Each pair holds what is passed and what must come back; the second one's type selects the
    // Echo method. So 3 goes to "float" and returns as 3.0, and -2.7 goes to "int" and is cut
    // towards zero, to -2.
    const std::pair<Value, Value> conversions[]{
        {3, 3.0},
        {-2.7, -2},
        {2, true},
        {StringName{"sit"}, "sit"},
        {NodePath{"a/b"}, "a/b"},
        {"sit", StringName{"sit"}},
        {Vector2i{1, 2}, Vector2{1, 2}},
        {Vector3i{1, 2, 3}, Vector3{1, 2, 3}},
        {PackedInt32Array{1, 2}, Array{1, 2}},
        {Array{"a", StringName{"b"}}, PackedStringArray{"a", "b"}},
    };
    for (const auto& [given, served] : conversions) {
        EXPECT_EQ(host.call_static("Echo", type_name(served.type()), given), served);
    }
}

TEST_P(Values, ADictionaryHasStringKeysInOrderAndSharesWhatIsPutIn) {
    const Value written = host.call_static("Workshop", "write_dictionary");
    const Dictionary expected{
        {"byte", 255},
        {"unsigned", 4294967295},
        {"single", 0.10000000149011612},
        {"flag", true},
        {"text", "São João"},
        {"name", StringName{"Cross"}},
        {"shared", Array{Vector2{1, 2}}},
        {"row", Array{"stall", 2, 0.5}},
        {"tally", written["tally"]},
    };
    EXPECT_EQ(written, expected);
}

TEST_P(Values, AnObjectInADictionaryHasOneReferenceThereAndCanOutliveIt) {
    Value written = host.call_static("Workshop", "write_dictionary");
    const Object tally(written["tally"]);
    // One reference belongs to the dictionary and one to this handle; emptying written drops the
    // first.
    EXPECT_EQ(tally.reference_count(), 2);
    written = {};
    EXPECT_EQ(tally.reference_count(), 1);
    EXPECT_EQ(tally.call("total"), 7);
}

TEST_P(Values, ReadingADictionaryIsExactAndInsertsNothing) {
    // Each row pairs a dictionary with the expected [found, integer, text]. A StringName key is
    // found by the same text, but neither 2.0 nor "12" passes for an integer.
    const std::pair<Dictionary, Array> found_int_and_text[]{
        {{}, {false, -1, ""}},
        {{{"value", Value()}}, {true, -1, "<null>"}},
        {{{"value", 12}}, {true, 12, "12"}},
        {{{StringName{"value"}, 12}}, {true, 12, "12"}},
        {{{"value", 2.0}}, {true, -1, "2.0"}},
        {{{"value", "12"}}, {true, -1, "12"}},
    };
    for (const auto& [entries, expected] : found_int_and_text) {
        const Value dictionary = entries;
        EXPECT_EQ(host.call_static("Workshop", "read_dictionary", dictionary), expected);
        EXPECT_EQ(dictionary, entries);
    }
}

TEST_P(Values, ArraysAreReadAndBuilt) {
    const Object workshop = host.create("Workshop");
    EXPECT_EQ(workshop.call("element", Array{1, "two"}, 1), "two");
    // Index 2 is one past the end of two elements. try_call returns the failure so that the test
    // can look at it.
    EXPECT_TRUE(workshop.try_call("element", Array{1, "two"}, 2).failed());
    EXPECT_THAT(workshop.call("shout", PackedStringArray{"ho", ""}).texts(), ElementsAre("ho!", "!"));
    EXPECT_EQ(workshop.call("shout", PackedStringArray{}), PackedStringArray{});
}

TEST_P(Values, AMeshArrivesWholeAndCountsItsOwners) {
    Object workshop = host.create("Workshop");
    EXPECT_EQ(workshop.call("mesh"), Object());
    workshop.call("build_mesh");
    EXPECT_EQ(workshop.call("mesh_references"), 1);
    const Object mesh(workshop.call("mesh"));
    EXPECT_EQ(workshop.call("mesh_references"), 2);
    // Letting go of the Workshop drops its reference, and the mesh must live on with the one held
    // here.
    workshop = {};
    EXPECT_EQ(mesh.reference_count(), 1);

    const Surface& surface = mesh.mesh().surfaces.at(0);
    EXPECT_EQ(surface.positions, (PackedVector3Array{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(surface.normals, PackedVector3Array(3, {0, 0, 1}));
    EXPECT_EQ(surface.colors, PackedColorArray(3, {1, 0.5F, 0, 1}));
    EXPECT_EQ(surface.bones, PackedInt32Array(12, 1));
    EXPECT_EQ(surface.weights, PackedFloat32Array(12, 0.25F));
    EXPECT_THAT(surface.indices, ElementsAre(0, 2, 1));
    EXPECT_EQ(mesh.mesh().custom_aabb, (Aabb{{-1, -2, -3}, {4, 5, 6}}));
}

TEST_P(Values, ANewSkinBelongsToTheCallerAlone) {
    const Object skin(host.call_static("Workshop", "skin"));
    EXPECT_EQ(skin.reference_count(), 1);
    // Stops the test before binds[1] would be read out of range.
    ASSERT_EQ(skin.skin().binds.size(), 2);
    EXPECT_EQ(skin.skin().binds[1].bone, 5);
    EXPECT_EQ(skin.skin().binds[1].pose, (Transform3D{.origin = {0, -1.5F, 0}}));
}

TEST_P(Values, ASkeletonIsPosedUntilItIsFreed) {
    const Object workshop = host.create("Workshop");
    const Object node = host.create("Skeleton3D");
    EXPECT_EQ(workshop.call("pose"), false);
    workshop.call("rig", "head", node);
    EXPECT_EQ(workshop.call("pose"), true);

    // This refers to data of the node, so it must not be used after node.free() below.
    const Skeleton& skeleton = node.skeleton();
    ASSERT_EQ(skeleton.bones.size(), 2);
    EXPECT_EQ(skeleton.node_scale, (Vector3{3, 3, 3}));
    EXPECT_EQ(skeleton.bones[0].position, (Vector3{1, 2, 3}));
    EXPECT_EQ(skeleton.bones[0].rotation, (Quaternion{0, 1, 0, 0}));
    EXPECT_EQ(skeleton.bones[0].scale, (Vector3{4, 5, 6}));
    EXPECT_EQ(skeleton.bones[1].name, "head");
    EXPECT_EQ(skeleton.bones[1].parent, 0);
    // Comes from the rest pose that rig set and then copied, since pose moves bone 0 alone.
    EXPECT_EQ(skeleton.bones[1].position, (Vector3{0, 2, 0}));

    // Nodes are freed by hand, not by their last handle, so the Workshop's weak handle has to
    // notice.
    node.free();
    EXPECT_EQ(workshop.call("pose"), false);
}

}  // namespace
}  // namespace ithmoor::host
