/*
 * Turns the nodes of a glTF file into a kit. For a node with a mesh, the accessors are read into
 * lists of floats, the lists are checked and decoded into a piece, and the node's extras supply
 * its settings and its place in the kit. The piece is then finished and stored, along with extra
 * pieces for the rucksack and the shield. The first error ends the parse and is handed up, so a
 * partly filled kit is never returned. Gripping hands are added last, because they draw on several
 * levels of an item at once.
 */
#include "toon/kit/reader.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/numeric.h"
#include "toon/body/dims.h"
#include "toon/kit/glb.h"
#include "toon/kit/kit_finish.h"
#include "toon/kit/kit_surface.h"

namespace ithmoor::toon::kit {
namespace {

/// The numbers of one mesh, as its accessors give them.
struct Primitive {
    std::vector<float> positions;  ///< Three for each vertex, where the next three lists have four.
    std::vector<float> colours;
    std::vector<float> joints;
    std::vector<float> weights;
    std::vector<float> indices;
};

// Pairs each attribute with the list that receives it. All four are required; a mesh that lacks
// one is refused.
constexpr std::array<std::pair<std::string_view, std::vector<float> Primitive::*>, 4> ATTRIBUTES{{
    {"POSITION", &Primitive::positions},
    {"COLOR_0", &Primitive::colours},
    {"JOINTS_0", &Primitive::joints},
    {"WEIGHTS_0", &Primitive::weights},
}};

Result<Primitive> read_primitive(const Glb& glb, std::uint64_t mesh, std::string_view node_name) {
    // Takes just the first primitive of the mesh.
    const Json::View fields = glb.root()["meshes"][mesh]["primitives"][0];
    Primitive primitive;
    for (const auto& [attribute, list] : ATTRIBUTES) {
        const auto accessor = fields["attributes"][attribute].natural();
        if (!accessor) return fail("{}: no {}", node_name, attribute);
        Result<Glb::Values> values = glb.read(*accessor);
        if (!values) return error_of(values);
        primitive.*list = std::move(values->numbers);
    }
    const auto accessor = fields["indices"].natural();
    if (!accessor) return fail("indices");
    Result<Glb::Values> indices = glb.read(*accessor);
    if (!indices) return error_of(indices);
    primitive.indices = std::move(indices->numbers);
    return primitive;
}

Result<Piece> decode_geometry(const Primitive& primitive) {
    // Positions set the number of vertices, and a remainder is dropped: ten floats make three
    // vertices, which then need at least twelve values in each of the other lists. The loop below
    // indexes those lists unchecked and relies on this test.
    const std::size_t count = primitive.positions.size() / 3;
    if (std::min({primitive.colours.size(), primitive.joints.size(), primitive.weights.size()}) < 4 * count) {
        return fail("an attribute has too few values");
    }

    Piece piece;
    piece.reserve(count, primitive.indices.size());
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        BoneWeights skin;
        for (std::size_t slot = 0; slot < skin.joints.size(); ++slot) {
            // All four slots must name a bone, even those whose weight is zero.
            const auto bone = from_index<Bone>(round_toward_zero<std::uint8_t>(primitive.joints[4 * vertex + slot]));
            if (!bone) return fail("a joint names no bone");
            skin.joints[slot] = *bone;
            skin.weights[slot] = primitive.weights[4 * vertex + slot];
        }
        // The weights in the file need not add up to one.
        skin.weights = kit_surface::sum_to_one(skin.weights);

        const float* position = &primitive.positions[3 * vertex];
        // Colour is converted to linear, but alpha carries a zone number: zone 3 is stored as
        // 3/255. It is rounded, since the product with 255 may land just under the whole number.
        const float* rgba = &primitive.colours[4 * vertex];
        piece.add_vertex({position[0], position[1], position[2]},
                         {srgb_to_linear(rgba[0]), srgb_to_linear(rgba[1]), srgb_to_linear(rgba[2])},
                         Zone{round_half_away<std::uint8_t>(rgba[3] * 255)}, skin);
    }
    for (const float value : primitive.indices) {
        const auto index = round_toward_zero<Index>(value);
        if (index >= count) return fail("an index names no vertex");
        piece.indices.push_back(index);
    }
    return piece;
}

std::vector<Hide> read_hides(Json::View list) {
    std::vector<Hide> hides;
    for (std::size_t index = 0; index < list.array_size().value_or(0); ++index) {
        const Json::View entry = list[index];
        const auto part = entry[0].text();
        const auto low = entry[1].number();
        const auto high = entry[2].number();
        // An entry that lacks its part or a bound is skipped and does not fail the file. The test
        // is for presence, so a bound of zero counts.
        if (part && low && high) {
            hides.push_back({std::string(*part), static_cast<float>(*low), static_cast<float>(*high)});
        }
    }
    return hides;
}

Result<Piece> read_piece(const Glb& glb, Json::View node, std::uint64_t mesh) {
    const std::string_view node_name = node["name"].text().value_or("");
    const Result<Primitive> primitive = read_primitive(glb, mesh, node_name);
    if (!primitive) return error_of(primitive);
    Result<Piece> piece = decode_geometry(*primitive);
    // Decoding knows nothing of nodes, so the name is put in front of its error here.
    if (!piece) return fail("{}: {}", node_name, piece.error());

    const Json::View extras = node["extras"];
    // The node's own name stands in if the extras give none. Later steps compare this name with
    // those of items and hands, so it decides which special treatment a piece gets.
    piece->name = extras["piece"].text().value_or(node_name);
    piece->bone = bone_named(extras["bone"].text().value_or(""));
    piece->hide = read_hides(extras["hide"]);
    piece->head = extras["head"].is_nonzero_integer();
    piece->ink = extras["ink"].boolean().value_or(true);
    piece->local = extras["local"].boolean().value_or(false);
    return piece;
}

/// Stores a piece, after the pieces that are made from it.
void add_finished(Kit& kit, std::string_view item, Frame frame, Level level, Piece piece) {
    std::vector<Piece>& pieces = kit.edit(item, frame, level);
    // Comes before the bedroll is cut out, so that both parts have the toned colours.
    kit_surface::finish(item, level, piece);
    if (item == "rucksack" && piece.name == item) {
        // The frame is a number from the file and may lie past the last one, so it is capped
        // before it selects the dimensions.
        const float hip_y = reference_dims(std::min(frame, enum_values<Frame>.back())).hip_y;
        // This also shrinks `piece` to the pack alone, which the flap and straps are then fitted
        // to. The piece itself is still needed for that, so it is moved into the kit last.
        Piece bedroll = kit_finish::split_bedroll(piece, hip_y);
        if (triangle_count(bedroll.indices) > 0) pieces.push_back(std::move(bedroll));
        pieces.push_back(kit_finish::rucksack(piece, level, hip_y));
    }
    if (item == "shield_arm" && piece.name == item) pieces.push_back(kit_finish::shield_braces());
    pieces.push_back(std::move(piece));
}

Result<> add_node(Kit& kit, const Glb& glb, Json::View node) {
    const auto mesh = node["mesh"].natural();
    // A node without a mesh is passed over and is no error.
    if (!mesh) return {};
    Result<Piece> piece = read_piece(glb, node, *mesh);
    if (!piece) return error_of(piece);

    const Json::View extras = node["extras"];
    const auto item = extras["item"].text();
    if (!item) return fail("item");
    const auto frame = extras["frame"].natural();
    if (!frame) return fail("frame");
    const auto level = extras["lod"].natural();
    if (!level) return fail("lod");
    add_finished(kit, *item, Frame{wrap<std::uint8_t>(*frame)}, Level{wrap<std::uint8_t>(*level)}, *std::move(piece));
    return {};
}

/// The side of a hand or a glove; null for any other piece.
const Side* side_of_hand(const Piece& piece) {
    // The result points to a constant, so it can be kept, and it doubles as a yes or no where the
    // hands are filtered.
    if (piece.name == "hand_l" || piece.name == "glove_l") return &LEFT;
    if (piece.name == "hand_r" || piece.name == "glove_r") return &RIGHT;
    return nullptr;
}

/// The middle level's hands are fists, and serve the near level too. From afar both shapes of a hand are the same.
Piece gripping_copy(const Piece& fist, Level level, std::span<const Piece> pieces_of_level) {
    const auto own = std::find_if(pieces_of_level.begin(), pieces_of_level.end(),
                                  [&](const Piece& piece) { return piece.name == fist.name; });
    Piece copy = level == Level::Far && own != pieces_of_level.end() ? *own : fist;
    // Finishing refined the near pieces only, so a fist from the middle level arrives here still
    // coarse.
    if (level == Level::Near) kit_surface::refine(copy, kit_surface::EDGE_BUDGET);
    // Relies on `fist` being a hand or a glove; for another piece the side would be null.
    copy.bone = side_of_hand(fist)->grip;
    return copy;
}

/// Binds the hands of an item to the open bones, and adds a copy of each on the grip bones.
void add_grips(Kit& kit, std::string_view item, Frame frame) {
    const std::span<const Piece> middle = kit.item(item, frame, Level::Mid);
    if (middle.empty()) return;
    // The fists are copied out before any level is edited, since the loop below rebinds and
    // extends the middle level too.
    std::vector<Piece> fists;
    std::copy_if(middle.begin(), middle.end(), std::back_inserter(fists), side_of_hand);

    for (const Level level : enum_values<Level>) {
        // A level that lacks the item must not end up holding nothing but fists.
        if (kit.item(item, frame, level).empty()) continue;
        std::vector<Piece>& pieces = kit.edit(item, frame, level);
        // The level's own hands are bound before the copies are appended; otherwise this loop
        // would move the copies to the open bones as well.
        for (Piece& piece : pieces) {
            if (const Side* side = side_of_hand(piece)) piece.bone = side->open;
        }
        for (const Piece& fist : fists) pieces.push_back(gripping_copy(fist, level, pieces));
    }
}

}  // namespace

Result<Kit> parse(std::span<const std::uint8_t> file) {
    const Result<Glb> glb = Glb::open(file);
    if (!glb) return error_of(glb);
    const Json::View nodes = glb->root()["nodes"];
    const auto node_count = nodes.array_size();
    if (!node_count) return fail("no nodes");

    Kit kit;
    for (std::size_t node = 0; node < *node_count; ++node) {
        if (const Result<> added = add_node(kit, *glb, nodes[node]); !added) return error_of(added);
    }
    // Waits until all nodes are read, because they may list an item's levels in any order.
    for (const Frame frame : enum_values<Frame>) {
        add_grips(kit, "body", frame);
        add_grips(kit, "gloves", frame);
    }
    return kit;
}

}  // namespace ithmoor::toon::kit
