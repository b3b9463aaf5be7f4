#pragma once

#include "toon/body/fit.h"
#include "toon/look/colouring.h"
#include "toon/look/outfit.h"
#include "toon/mesh/piece.h"
#include "toon/mesh/sink.h"

namespace ithmoor::toon {

/// Puts pieces on one character.
struct Dresser {
    Fit fit;
    Colouring colouring;

    /// Fits a piece, tints each vertex by its zone, binds it to its bones and adds it to the sink.
    void emit(Sink& sink, const Piece& piece, const Tints& colours) const;
};

}  // namespace ithmoor::toon
