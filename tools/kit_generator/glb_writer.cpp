/*
 * Packs a list of nodes into one binary glTF file held in a string. For each node, encode_glb
 * writes a mesh with one primitive, whose vertex lists go through a shared Buffer that hands back
 * accessor numbers. Only when all nodes are done are the buffer's tables copied into the JSON
 * document, because they grow with each list. What plain glTF has no field for, such as frame,
 * level and hidden parts, travels in the nodes' extras.
 */
#include "kit_generator/glb_writer.h"

#include <array>
#include <bit>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/numeric.h"
#include "toon/math/bounds.h"

namespace ithmoor::toon::kit_generator {
namespace {

using Json = nlohmann::json;
using Quad = std::array<std::uint8_t, 4>;

// These are the numbers that glTF takes over from OpenGL for component types and buffer targets.
constexpr int UNSIGNED_BYTE = 5121;
constexpr int UNSIGNED_SHORT = 5123;
constexpr int FLOAT = 5126;
constexpr int ARRAY_BUFFER = 34962;
constexpr int ELEMENT_ARRAY_BUFFER = 34963;

template <class T>
std::string bytes_of(const std::vector<T>& values) {
    // The memory is copied as it stands, and glTF is little-endian. T must also be free of
    // padding, which would end up in the file.
    static_assert(std::endian::native == std::endian::little);
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

std::string word(std::size_t value) { return bytes_of(std::vector{static_cast<std::uint32_t>(value)}); }

// The outer remainder keeps aligned input unchanged: 5 bytes get 3 more, but 8 get (4 - 0) % 4 =
// 0.
std::string padded(std::string bytes, char filler) { return bytes.append((4 - bytes.size() % 4) % 4, filler); }

// The length counts the content alone, without the eight bytes of length and type. The content
// must come already padded, and the type must be four bytes long.
std::string chunk(std::string_view type, const std::string& content) {
    return word(content.size()).append(type) + content;
}

std::uint8_t to_byte(float fraction) { return round_half_away<std::uint8_t>(255 * fraction); }

std::uint8_t to_srgb(float linear) { return to_byte(linear_to_srgb(linear)); }

/// The first and heaviest weight takes up what rounding leaves, since the bytes must sum to 255.
Quad weight_bytes(const Weights& weights) {
    // Weights of 0.5 and 0.5 would both round to 128 and sum to 256; this way they give 127 and
    // 128. The first weight itself is not read.
    Quad bytes{0, to_byte(weights[1]), to_byte(weights[2]), to_byte(weights[3])};
    // The difference is an int and can drop below 0 when the others round up, hence the clamp.
    bytes[0] = saturate<std::uint8_t>(255 - bytes[1] - bytes[2] - bytes[3]);
    return bytes;
}

/// The binary chunk, with its views and accessors. Equal lists are stored once: most are the same for all frames, and
/// the time that the kit takes to load is mostly that of parsing their descriptions.
struct Buffer {
    std::string bytes;
    Json views = Json::array();
    Json accessors = Json::array();
    // Maps a list's description and bytes to the number of its accessor.
    std::map<std::string, std::size_t> known;

    template <class T>
    std::size_t add(const std::vector<T>& elements, Json accessor, int target = ARRAY_BUFFER) {
        const std::string data = bytes_of(elements);
        // The description is part of the key, since equal bytes may be read as different types. It
        // is dumped before the view and count are added, or no two keys would match. The target is
        // not in the key: index lists stay apart by being SCALAR.
        const auto [entry, is_new] = known.try_emplace(accessor.dump() + data, accessors.size());
        if (is_new) {
            // A view and its accessor are appended together, so they share one number.
            accessor["bufferView"] = views.size();
            accessor["count"] = elements.size();
            accessors.push_back(accessor);
            views.push_back(
                {{"buffer", 0}, {"byteOffset", bytes.size()}, {"byteLength", data.size()}, {"target", target}});
            // Appending comes after the view has noted the offset. The padding keeps the next
            // offset a multiple of 4, while byteLength leaves it out.
            bytes += padded(data, '\0');
        }
        return entry->second;
    }
};

Json position_accessor(const std::vector<V3>& positions) {
    // glTF demands the bounds for positions.
    const auto [low, high] = Bounds::of(positions);
    return {
        {"type", "VEC3"}, {"componentType", FLOAT}, {"min", {low.x, low.y, low.z}}, {"max", {high.x, high.y, high.z}}};
}

Json add_primitive(Buffer& buffer, const Piece& piece) {
    std::vector<Quad> colours;
    std::vector<Quad> weights;
    for (std::size_t vertex = 0; vertex < piece.positions.size(); ++vertex) {
        const auto [red, green, blue] = piece.colours[vertex];
        // The fourth byte is no opacity but the number of the vertex's zone.
        colours.push_back(
            {to_srgb(red), to_srgb(green), to_srgb(blue), static_cast<std::uint8_t>(piece.zones[vertex])});
        weights.push_back(weight_bytes(piece.weights[vertex]));
    }
    // Indices are narrowed to 16 bits, so a piece must keep its vertex numbers below 65535, which
    // glTF reserves.
    const std::vector<std::uint16_t> indices(piece.indices.begin(), piece.indices.end());

    // "normalized" makes readers divide the bytes by 255. The joints go without it, as they are
    // whole bone numbers.
    const Json fractions{{"type", "VEC4"}, {"componentType", UNSIGNED_BYTE}, {"normalized", true}};
    Json attributes;
    attributes["POSITION"] = buffer.add(piece.positions, position_accessor(piece.positions));
    attributes["COLOR_0"] = buffer.add(colours, fractions);
    attributes["JOINTS_0"] = buffer.add(piece.joints, {{"type", "VEC4"}, {"componentType", UNSIGNED_BYTE}});
    attributes["WEIGHTS_0"] = buffer.add(weights, fractions);
    return {{"attributes", attributes},
            {"indices",
             buffer.add(indices, {{"type", "SCALAR"}, {"componentType", UNSIGNED_SHORT}}, ELEMENT_ARRAY_BUFFER)}};
}

Json extras_of(const Node& node) {
    const Piece& piece = node.piece;
    Json extras{
        {"item", node.item}, {"piece", piece.name}, {"frame", index_of(node.frame)}, {"lod", index_of(node.level)}};
    // From here on a key is written only where it departs from the usual, so a reader must take a
    // missing "ink" as true and a missing "head" or "local" as false.
    if (piece.head) extras["head"] = 1;
    if (!piece.ink) extras["ink"] = false;
    if (piece.local) extras["local"] = true;
    if (piece.bone) extras["bone"] = BONES[*piece.bone].name;
    // The first push_back turns the absent entry into an array, so a piece that hides nothing has
    // no "hide" at all.
    for (const Hide& hide : piece.hide) extras["hide"].push_back({hide.part, hide.low, hide.high});
    return extras;
}

/// What the numbers of the joints and zones mean, for somebody who opens the file in another program.
Json legend() {
    Json extras;
    for (const BoneInfo& bone : BONES.values) extras["bones"].push_back(bone.name);
    for (const Zone zone : enum_values<Zone>) extras["zones"][std::string(name_of(zone))] = index_of(zone);
    return extras;
}

}  // namespace

std::string encode_glb(const std::vector<Node>& nodes) {
    Buffer buffer;
    Json document{
        {"asset", {{"version", "2.0"}, {"generator", "Ithmoor kit generator"}}}, {"scene", 0}, {"extras", legend()}};
    for (std::size_t index = 0; const Node& node : nodes) {
        const std::string name =
            fmt::format("{}/{}/f{}/l{}", node.item, node.piece.name, index_of(node.frame), index_of(node.level));
        // Json::array is spelled out because braces round a single object can be taken for the
        // object itself.
        document["meshes"].push_back(
            {{"name", name}, {"primitives", Json::array({add_primitive(buffer, node.piece)})}});
        document["nodes"].push_back({{"name", name}, {"mesh", index}, {"extras", extras_of(node)}});
        // Nodes and meshes are added in pairs, so one index serves for both. It may only advance
        // here, after its last use.
        document["scenes"][0]["nodes"].push_back(index++);
    }
    document["accessors"] = buffer.accessors;
    document["bufferViews"] = buffer.views;
    document["buffers"][0]["byteLength"] = buffer.bytes.size();

    constexpr std::size_t VERSION = 2;
    constexpr std::size_t HEADER_SIZE = 12;
    // JSON is padded with spaces, which parsers skip. The length 4 is given because the type ends
    // in a zero byte, where a plain C string would stop.
    const std::string chunks = chunk("JSON", padded(document.dump(), ' ')) + chunk({"BIN\0", 4}, buffer.bytes);
    // The total includes the header's own 12 bytes: the magic word, the version and this length.
    return "glTF" + word(VERSION) + word(HEADER_SIZE + chunks.size()) + chunks;
}

}  // namespace ithmoor::toon::kit_generator
