#include "toon/dress/item_pieces.h"

#include "toon/kit/kit.h"
#include "toon/wardrobe/wardrobe.h"

namespace ithmoor::toon {

ItemPieces::ItemPieces(std::string_view name, const wardrobe::Ctx& ctx, Frame frame)
    : sewn_(wardrobe::pieces(name, ctx)) {
    if (!sewn_) borrowed_ = kit::kit().item(name, frame, ctx.quality.level);
}

}  // namespace ithmoor::toon
