#pragma once

#include "toon/look/look.h"
#include "toon/math/colour.h"

namespace ithmoor::toon {

/// The colours that a character is born with.
struct Colouring {
    Colour skin;
    Colour hair;
    Colour eye;

    [[nodiscard]] static Colouring of(const Look& look);
};

}  // namespace ithmoor::toon
