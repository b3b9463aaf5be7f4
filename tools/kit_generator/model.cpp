/*
 * Assembles coloured triangle models and binds them to bones as pieces. Positions, colours and
 * zones run in parallel, one entry per vertex, so vertices are added through add_vertex. The three
 * piece makers build on each other: skinned_piece names and fills a piece, rigid_piece also
 * records its bone, and local_piece also marks it as local.
 */
#include "kit_generator/model.h"

#include <utility>

namespace ithmoor::toon::kit_generator {

Index Model::add_vertex(V3 position, const Material& material) {
    positions.push_back(position);
    colours.push_back(material.colour);
    zones.push_back(material.zone);
    return next_index() - 1;
}

void Model::turn_inside_out() {
    for (std::size_t first = 0; first < indices.size(); first += 3) std::swap(indices[first + 1], indices[first + 2]);
}

Model& Model::operator+=(const Model& other) {
    // Indices go first, while next_index() still gives the old vertex count: onto a model of 10
    // vertices, index 3 arrives as 13. Adding the vertices first would shift them too far.
    for (const Index index : other.indices) indices.push_back(next_index() + index);
    for (Index vertex = 0; vertex < other.next_index(); ++vertex) {
        add_vertex(other.positions[vertex], {other.zones[vertex], other.colours[vertex]});
    }
    return *this;
}

Model painted(const Geo& geo, const Material& material) {
    Model model;
    for (const V3 position : geo.positions) model.add_vertex(position, material);
    model.indices = geo.indices;
    return model;
}

Model placed(Model model, const Place& place) {
    const M4 transform = place.transform();
    for (V3& position : model.positions) position = transform * position;
    // A mirroring place, such as a scale of -1 along x, reverses the winding, so the triangles are
    // turned back to face outwards.
    if (transform.basis.determinant() < 0) model.turn_inside_out();
    return model;
}

void append(Piece& piece, const Model& model, Bone bone) {
    const auto first = static_cast<Index>(piece.positions.size());
    for (Index vertex = 0; vertex < model.next_index(); ++vertex) {
        piece.add_vertex(model.positions[vertex], model.colours[vertex], model.zones[vertex], BoneWeights::rigid(bone));
    }
    for (const Index index : model.indices) piece.indices.push_back(first + index);
}

Piece skinned_piece(std::string name, const Model& model, Bone bone) {
    Piece piece{.name = std::move(name)};
    append(piece, model, bone);
    return piece;
}

Piece rigid_piece(std::string name, const Model& model, Bone bone) {
    Piece piece = skinned_piece(std::move(name), model, bone);
    piece.bone = bone;
    return piece;
}

Piece local_piece(std::string name, const Model& model, Bone bone) {
    Piece piece = rigid_piece(std::move(name), model, bone);
    piece.local = true;
    return piece;
}

}  // namespace ithmoor::toon::kit_generator
