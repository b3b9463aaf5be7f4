/*
 * Asks the wardrobe for a name first, and the kit only if that gives nothing.
 */
#include "toon/dress/item_pieces.h"

#include "toon/dress/over_clothes.h"
#include "toon/kit/kit.h"
#include "toon/wardrobe/wardrobe.h"

namespace ithmoor::toon {

ItemPieces::ItemPieces(std::string_view name, const wardrobe::Ctx& ctx, Frame frame)
    : sewn_(wardrobe::pieces(name, ctx)) {
    // An empty but present list still counts as sewn.
    if (sewn_) return;
    borrowed_ = kit::kit().item(name, frame, ctx.quality.level);
    // Only noted pieces have their strap measurements kept for later characters.
    OverClothes::borrowed_from_kit(borrowed_);
}

}  // namespace ithmoor::toon
