/*
 * Builds a one-triangle GLB in memory, alters or spoils it, and checks what kit::parse makes of
 * it. File keeps the JSON and the binary chunk apart so that a test can change either; packed()
 * joins them behind fresh headers, and parse() and piece() pack anew on every call. The accessors'
 * offsets stand in the JSON, so bytes put into the binary chunk must land where their view starts.
 */
#include "toon/kit/reader.h"

#include <cmath>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "toon/matchers.h"

namespace ithmoor::toon {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// Appends the values as they lie in memory, so the host must be little-endian like glTF. Callers
// name T outright: left to deduction, {255, 128} would be ints of four bytes each.
template <class T>
void put(Bytes& bytes, std::initializer_list<T> values) {
    const auto* first = reinterpret_cast<const std::uint8_t*>(values.begin());
    bytes.insert(bytes.end(), first, first + values.size() * sizeof(T));
}

/// A kit of one triangle, to be changed and then packed.
struct File {
    // The views divide 78 bytes: positions in 0 to 35, three interleaved rows of 12 in 36 to 71,
    // indices from 72. The camera has no mesh and must be passed over.
    Json json = Json::parse(R"({
        "nodes": [{"name": "camera"},
                  {"name": "node", "mesh": 0, "extras": {"item": "thing", "frame": 0, "lod": 1}}],
        "meshes": [{"primitives": [
            {"attributes": {"POSITION": 0, "COLOR_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3}, "indices": 4}]}],
        "bufferViews": [{}, {"byteOffset": 36, "byteStride": 12}, {"byteOffset": 72}],
        "accessors": [
            {"bufferView": 0, "type": "VEC3", "count": 3, "componentType": 5126},
            {"bufferView": 1, "type": "VEC4", "count": 3, "componentType": 5121, "normalized": true},
            {"bufferView": 1, "type": "VEC4", "count": 3, "componentType": 5121, "byteOffset": 4},
            {"bufferView": 1, "type": "VEC4", "count": 3, "componentType": 5121, "byteOffset": 8, "normalized": true},
            {"bufferView": 2, "type": "SCALAR", "count": 3, "componentType": 5123}]})");
    Bytes binary;

    File() {
        put<float>(binary, {0, 0, 0, 1, 0, 0, 0, 2, -3});
        // Colour and zone, joints, weights.
        put<std::uint8_t>(binary, {255, 128, 0, 6, 4, 29, 0, 0, 255, 255, 0, 0});
        put<std::uint8_t>(binary, {10, 10, 10, 13, 0, 0, 0, 0, 0, 0, 0, 0});
        put<std::uint8_t>(binary, {255, 255, 255, 3, 7, 0, 0, 0, 51, 0, 0, 0});
        put<std::uint16_t>(binary, {2, 0, 1});
    }

    Json& extras() { return json["nodes"][1]["extras"]; }

    [[nodiscard]] Bytes packed(const std::string& text) const {
        Bytes file{'g', 'l', 'T', 'F'};
        // Version, total length and chunk type stay 0, as the reader accepts that. With the magic
        // these fields take 20 bytes.
        put<std::uint32_t>(file, {0, 0, static_cast<std::uint32_t>(text.size()), 0});
        file.insert(file.end(), text.begin(), text.end());
        put<std::uint32_t>(file, {static_cast<std::uint32_t>(binary.size()), 0});
        file.insert(file.end(), binary.begin(), binary.end());
        return file;
    }

    [[nodiscard]] Result<Kit> parse() const { return kit::parse(packed(json.dump())); }

    [[nodiscard]] Piece piece() const { return parse().value().edit("thing", Frame::Masculine, Level::Mid).at(0); }
};

std::string error_in(const Result<Kit>& parsed) { return parsed ? "none" : parsed.error(); }

TEST(KitReader, DecodesInterleavedAttributes) {
    const Piece piece = File().piece();
    EXPECT_THAT(piece.positions, ElementsAre(V3{0, 0, 0}, V3{1, 0, 0}, V3{0, 2, -3}));
    EXPECT_THAT(piece.indices, ElementsAre(2, 0, 1));
    EXPECT_THAT(piece.zones, ElementsAre(Zone::Leather, Zone{13}, Zone::Trim));
    EXPECT_THAT(piece.joints, ElementsAre(Joints{Bone::HandL, Bone::EyeR}, Joints{}, Joints{Bone::HandR}));
    EXPECT_THAT(piece.weights, ElementsAre(Weights{0.5f, 0.5f}, Weights{}, Weights{1}));
    EXPECT_THAT(piece.colours[0], IsNear({1, 0.2158605f, 0}, 1e-6f));
    EXPECT_FLOAT_EQ(piece.colours[1].x, 0.00303527f);
    EXPECT_FLOAT_EQ(piece.colours[2].x, 0.97f) << "white trim is toned down";
}

TEST(KitReader, ConvertsIndicesOfOtherTypes) {
    File file;
    // Cuts off the three shorts, so that the new indices start at 72, where their view does.
    file.binary.resize(72);
    put<std::uint32_t>(file.binary, {1, 2, 0});
    // The normalized flag must not scale indices.
    file.json["accessors"][4].update({{"componentType", 5125}, {"normalized", true}});
    EXPECT_THAT(file.piece().indices, ElementsAre(1, 2, 0));

    file.binary.resize(72);
    // Fractions are dropped; negative numbers and NaN become 0.
    put<float>(file.binary, {2.9f, -5, NAN});
    file.json["accessors"][4]["componentType"] = 5126;
    EXPECT_THAT(file.piece().indices, ElementsAre(2, 0, 0));
}

TEST(KitReader, ReadsExtrasOfTheRightTypeOnly) {
    File file;
    // Only a hide entry of a string and two numbers counts. The other three are left out without
    // an error.
    file.extras().update(Json::parse(R"({"piece": "brim", "head": -1, "ink": false, "local": true, "bone": "flap_b",
                                         "hide": [["torso", 1, 2.5], ["x"], [3, 1, 2], "y"]})"));
    const Piece set = file.piece();
    EXPECT_EQ(set.name, "brim");
    EXPECT_EQ(set.bone, Bone::FlapBack);
    EXPECT_TRUE(set.head && set.local && !set.ink);
    EXPECT_THAT(set.hide, ElementsAre(Hide{"torso", 1, 2.5f}));

    // Replaces all six keys, so nothing is left over from above. A wrong type or unknown bone acts
    // like a missing key: piece falls back to the node's name and ink to true. Head took the
    // integer -1 but does not take 1.0.
    file.extras().update(Json::parse(R"({"piece": 7, "head": 1.0, "ink": 0, "local": 1, "bone": "wing", "hide": 3})"));
    const Piece unset = file.piece();
    EXPECT_EQ(unset.name, "node");
    EXPECT_EQ(unset.bone, std::nullopt);
    EXPECT_TRUE(!unset.head && !unset.local && unset.ink && unset.hide.empty());
}

TEST(KitReader, KeysByTheLowByteAndAcceptsAFrameWithoutABody) {
    File file;
    // Only the low bytes of 263 and 258 count, 7 and 2, and these match Frame{7} and Level::Far.
    file.extras().update({{"item", "rucksack"}, {"piece", "rucksack"}, {"frame", 256 + 7}, {"lod", 258}});
    const Kit kit = file.parse().value();
    EXPECT_EQ(kit.item("rucksack", Frame{7}, Level::Far).size(), 2u) << "the finish and the pack, but no empty roll";
    EXPECT_TRUE(kit.item("rucksack", Frame::Neutral, Level::Far).empty());
    EXPECT_TRUE(kit.item("Rucksack", Frame{7}, Level::Far).empty());
}

TEST(KitReader, NamesEachDefect) {
    const std::string overrun = "an accessor runs past the end of the binary chunk";
    // Each row overwrites one value in a fresh File. Some sums wrap in 64 bits: UINT64_MAX - 71
    // plus the view's 72 is 0, and so is a stride of 2^63 times two steps, yet both must be
    // refused. Offset 1 makes the indices end at byte 79 of 78. A mesh of -1 counts as no mesh,
    // hence no error.
    const struct {
        const char* where;
        Json value;
        std::string error;
    } cases[] = {
        {"/nodes", Json::object(), "no nodes"},
        {"/nodes/1/mesh", -1, "none"},
        {"/nodes/1/mesh", 5, "node: no POSITION"},
        {"/meshes/0/primitives/0/attributes/JOINTS_0", 2.0, "node: no JOINTS_0"},
        {"/meshes/0/primitives/0/indices", nullptr, "indices"},
        {"/meshes/0/primitives/0/indices", 9, "view"},
        {"/nodes/1/extras/item", 1, "item"},
        {"/nodes/1/extras/frame", -1, "frame"},
        {"/nodes/1/extras/lod", "0", "lod"},
        {"/accessors/0/type", "MAT4", "accessor type MAT4"},
        {"/accessors/0/type", 3, "accessor type "},
        {"/accessors/0/count", nullptr, "count"},
        {"/accessors/0/componentType", "float", "ctype"},
        {"/accessors/0/componentType", 5120, "component type 5120"},
        {"/accessors/4/byteOffset", 1, overrun},
        {"/accessors/4/byteOffset", UINT64_MAX - 71, overrun},
        {"/bufferViews/1/byteStride", 1ull << 63, overrun},
        {"/accessors/0/count", UINT64_MAX, overrun},
        {"/accessors/3/count", 2, "node: an attribute has too few values"},
        {"/accessors/0/count", 2, "node: an index names no vertex"},
    };
    for (const auto& [where, value, error] : cases) {
        File file;
        file.json[Json::json_pointer(where)] = value;
        EXPECT_EQ(error_in(file.parse()), error) << where << " = " << value;
    }

    File file;
    EXPECT_THAT(error_in(kit::parse(file.packed("{\"nodes\": ["))), HasSubstr("syntax error"));
    // Byte 41 is the first vertex's second joint: 29 still names a bone, 30 does not.
    file.binary[41] = 30;
    EXPECT_EQ(error_in(file.parse()), "node: a joint names no bone");
    // With a stride of 0, all 2^40 positions could share the same 12 bytes and seem to fit.
    file.json["bufferViews"][0]["byteStride"] = 0;
    file.json["accessors"][0]["count"] = 1ull << 40;
    EXPECT_EQ(error_in(file.parse()), overrun);
}

TEST(KitReader, TakesTheLaterOfTwoKeysAndAnyDepthOfNesting) {
    const File file;
    // A parser that called itself for each bracket could exhaust the stack here. The one node is a
    // nested list without a mesh, so there is nothing to report.
    const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
    EXPECT_EQ(error_in(kit::parse(file.packed(R"({"nodes": 1, "nodes": )" + deep + "}"))), "none");
    EXPECT_EQ(error_in(kit::parse(file.packed(R"({"nodes": [], "nodes": 1})"))), "no nodes");
    EXPECT_EQ(error_in(kit::parse(file.packed(R"([{"nodes": []}])"))), "no nodes");
}

TEST(KitReader, RefusesEveryTruncationAndAWrongMagic) {
    const File file;
    Bytes whole = file.packed(file.json.dump());
    // Stops one byte short of the whole. Below 20 bytes the headers are incomplete; from there on
    // one of the two chunks is cut.
    for (std::ptrdiff_t size = 0; size < std::ssize(whole); ++size) {
        EXPECT_EQ(error_in(kit::parse(Bytes(whole.begin(), whole.begin() + size))),
                  size < 20 ? "not a GLB" : "a chunk runs past the end of the file");
    }
    whole[3] = 'f';
    EXPECT_EQ(error_in(kit::parse(whole)), "not a GLB");
}

}  // namespace
}  // namespace ithmoor::toon
