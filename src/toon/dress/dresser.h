#pragma once

#include "toon/body/fit.h"
#include "toon/dress/over_clothes.h"
#include "toon/look/colouring.h"
#include "toon/look/outfit.h"
#include "toon/mesh/piece.h"
#include "toon/mesh/sink.h"

namespace ithmoor::toon {

/// Puts pieces on one character.
struct Dresser {
    Fit fit;
    Colouring colouring;
    const OverClothes* clothes = nullptr;  ///< How the straps and bags of the kit are laid over the clothes, if at all.

    /// Fits a piece, tints each vertex by its zone, binds it to its bones and adds it to the sink. A piece of something
    /// carried over the clothes is laid on them as `carrying` says.
    void emit(Sink& sink, const Piece& piece, const Tints& colours, const OverClothes::Carrying& carrying = {}) const;
};

}  // namespace ithmoor::toon
