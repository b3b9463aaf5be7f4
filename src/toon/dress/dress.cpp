/*
 * Puts one character together in a sink. The pieces of all worn items are gathered first, because
 * the bands they hide decide how much of the body and hands is built. If an item is carried over
 * the clothes, the reach of what is worn is taken in next, and only then are pieces emitted, as
 * the dresser places them against that reach. Body, hands and items all go through one dresser, so
 * they share one fit and colouring.
 */
#include "toon/dress/dress.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "toon/anatomy/anatomy.h"
#include "toon/dress/dresser.h"
#include "toon/dress/item_pieces.h"
#include "toon/geometry/primitives.h"
#include "toon/kit/kit.h"

namespace ithmoor::toon::dress {
namespace {

struct WornPieces {
    Worn worn;
    ItemPieces pieces;
};

/// The bands of the bare body that are covered.
struct Hides {
    std::vector<Hide> kit;   ///< Heights on the reference body.
    std::vector<Hide> worn;  ///< Heights on the character.

    /// For the hands, which are built whole or not at all.
    [[nodiscard]] bool covers_any_of(std::string_view part) const {
        const auto names_it = [&](const Hide& hide) { return hide.part == part; };
        // Heights are ignored: a hide of any band under this part's name, from either list, is
        // enough to leave out the whole hand.
        return std::any_of(kit.begin(), kit.end(), names_it) || std::any_of(worn.begin(), worn.end(), names_it);
    }
};

std::vector<WornPieces> gather_pieces(const Measurements& measured, Frame frame, const wardrobe::Ctx& ctx) {
    std::vector<WornPieces> items;
    for (const Worn& worn : measured.outfit.items()) items.push_back({worn, ItemPieces(worn.name, ctx, frame)});
    return items;
}

Hides gather_hides(const std::vector<WornPieces>& items) {
    Hides hides;
    for (const WornPieces& item : items) {
        for (const Piece& piece : item.pieces) {
            // A fitted piece gives its heights on the character, any other on the reference body,
            // so the two kinds must not be mixed in one list.
            std::vector<Hide>& list = piece.fitted ? hides.worn : hides.kit;
            list.insert(list.end(), piece.hide.begin(), piece.hide.end());
        }
    }
    return hides;
}

/// From afar a hand is a lump, the same open and closed.
void add_far_hands(Sink& sink, const Dresser& dresser, const Hides& hides) {
    // Thickens the hand but does not lengthen it: stoutness 1 without bust gives 1.25, so the x
    // scale grows from 0.03 to 0.0375 while y stays 0.066.
    const float girth = 1 + 0.25f * dresser.fit.dims.stoutness + 0.15f * dresser.fit.dims.bust;
    const Place place{.origin = {0, -0.058f, 0}, .scale = {0.03f * girth, 0.066f, 0.046f * girth}};
    const Geo lump = geo::sphere(5, 3);
    for (const Side& side : SIDES) {
        if (hides.covers_any_of(side.named("hand"))) continue;
        // Both states get the lump, so a hand still shows whichever of the two the rig hides.
        for (const Bone bone : {side.open, side.grip}) sink.add(bone, lump, dresser.colouring.skin, place, Ink::Off);
    }
}

void add_kit_hands(Sink& sink, const Dresser& dresser, const Hides& hides, Frame frame, Level level) {
    for (const Piece& piece : kit::kit().item("body", frame, level)) {
        const bool is_hand = piece.name == "hand_l" || piece.name == "hand_r";
        if (is_hand && !hides.covers_any_of(piece.name)) dresser.emit(sink, piece, Tints{});
    }
}

}  // namespace

bool shows_from_afar(std::string_view item) { return item != "belt" && item != "pouch"; }

void dress(Sink& sink, const Look& look, const Measurements& measured, const Quality& quality) {
    const auto clothes = wardrobe::Ctx::of(measured.dims, quality, measured.outfit);
    const std::vector<WornPieces> items = gather_pieces(measured, look.frame(), clothes);
    const Hides hides = gather_hides(items);
    const Fit fit(look.frame(), measured.dims);
    OverClothes carried(clothes, fit);
    // The reach matters only to carried things, so without any the clothes are not taken in at
    // all.
    if (std::any_of(items.begin(), items.end(),
                    [](const WornPieces& item) { return OverClothes::carries(item.pieces.all()); })) {
        for (const auto& [worn, pieces] : items) {
            // The same test as for the items emitted below, so that nothing is held clear of a
            // belt or pouch that is not drawn.
            if (!quality.is_far() || shows_from_afar(worn.name)) carried.wear(pieces.all());
        }
    }
    // Keeps a pointer to `carried`, which must therefore outlive the dresser and have taken in the
    // clothes before the first piece is emitted.
    const Dresser dresser{fit, Colouring::of(look), &carried};

    const Anatomy anatomy{
        .sink = sink,
        .look = look,
        .fit = dresser.fit,
        .face = measured.face,
        .quality = quality,
        .headwear = measured.outfit.head,
        .kit_hides = hides.kit,
        .worn_hides = hides.worn,
        .colouring = dresser.colouring,
    };
    anatomy.build();

    if (quality.is_far()) {
        add_far_hands(sink, dresser, hides);
    } else {
        add_kit_hands(sink, dresser, hides, look.frame(), quality.level);
    }

    // Pointers and spans into `items`, which must not change while they are in use. Both lists
    // grow together, so one index serves them and `carrying`: if the second of three items is a
    // belt seen from afar, index 1 stands for the third item throughout.
    std::vector<const WornPieces*> shown;
    std::vector<std::span<const Piece>> shown_pieces;
    for (const WornPieces& item : items) {
        if (quality.is_far() && !shows_from_afar(item.worn.name)) continue;
        shown.push_back(&item);
        shown_pieces.push_back(item.pieces.all());
    }
    const std::vector<OverClothes::Carrying> carrying = carried.carrying(shown_pieces);
    for (std::size_t at = 0; at < shown.size(); ++at) {
        for (const Piece& piece : shown[at]->pieces) dresser.emit(sink, piece, shown[at]->worn.colours, carrying[at]);
    }
}

}  // namespace ithmoor::toon::dress
