/*
 * Turns a sewn piece into coloured geometry on the character. Each vertex is fitted to the body,
 * moved over the clothes where that applies, and tinted by its zone; the finished piece is then
 * bound to bones in one of three ways and handed to the sink.
 */
#include "toon/dress/dresser.h"

#include <cstddef>
#include <optional>

#include "toon/dress/fitted.h"

namespace ithmoor::toon {
namespace {

// Skin, hair and eyes take the character's own colours whatever is worn; a zone not listed here
// gets white.
Colour tint_of(Zone zone, const Colouring& own, const Tints& worn) {
    switch (zone) {
        case Zone::Skin: return own.skin;
        case Zone::Hair:
        case Zone::Crown: return own.hair;
        case Zone::Eye: return own.eye;
        case Zone::Main: return worn.main;
        case Zone::Trim: return worn.trim;
        case Zone::Lining: return worn.lining;
        case Zone::Leather: return worn.leather;
        case Zone::Sole: return worn.sole;
        case Zone::Accent: return worn.accent;
        default: return WHITE;
    }
}

}  // namespace

void Dresser::emit(Sink& sink, const Piece& piece, const Tints& colours, const OverClothes::Carrying& carrying) const {
    if (triangle_count(piece.indices) == 0) return;

    Geo geo{.indices = piece.indices, .sway = piece.sway};
    geo.positions.reserve(piece.positions.size());
    geo.colours.reserve(piece.positions.size());
    const bool over_clothes = clothes && !piece.fitted;
    // Null unless `carrying` already holds fitted positions for this piece; otherwise each vertex
    // is fitted in the loop.
    const std::vector<V3>* fitted = carrying.fitted_of(piece);
    for (std::size_t vertex = 0; vertex < piece.positions.size(); ++vertex) {
        const V3 position = fitted ? (*fitted)[vertex] : dress::fitted(fit, piece, vertex);
        geo.positions.push_back(over_clothes ? clothes->placed(piece, vertex, position, carrying) : position);
        geo.colours.push_back(piece.colours[vertex] * tint_of(piece.zones[vertex], colouring, colours));
    }

    const Ink ink = piece.ink ? Ink::On : Ink::Off;
    // The order decides: a scabbard goes to its own bone even if the piece names another, and a
    // piece with a single bone is bound rigidly without asking `carrying` for skins. Sewn joints
    // and weights are the last resort.
    if (const std::optional<Bone> bone = dress::is_scabbard(piece) ? Bone::Scabbard : piece.bone) {
        sink.push_with(geo, std::nullopt, {}, ink, [&](Index) { return BoneWeights::rigid(*bone); });
    } else if (const std::vector<BoneWeights>* skins = carrying.skins_of(piece)) {
        sink.push_with(geo, std::nullopt, {}, ink, [skins](Index vertex) { return (*skins)[vertex]; });
    } else {
        sink.add_skinned(geo, ink, piece.joints, piece.weights);
    }
}

}  // namespace ithmoor::toon
