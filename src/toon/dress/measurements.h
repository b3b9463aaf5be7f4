#pragma once

#include "toon/body/skeleton.h"
#include "toon/look/look.h"
#include "toon/look/outfit.h"

namespace ithmoor::toon {

/// What is known of a character before any mesh is built. Figures and rigs both start from it, and so they agree.
struct Measurements {
    Dims dims;
    FaceLayout face;
    Outfit outfit;
    Skel skel;

    [[nodiscard]] static Measurements of(const Look& look);
};

}  // namespace ithmoor::toon
