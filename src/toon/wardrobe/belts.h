#pragma once

#include "toon/wardrobe/ctx.h"
#include "toon/wardrobe/mesh.h"

namespace ithmoor::toon::wardrobe::extras {

struct BandSpec {
    Paint paint = CLOTH;
    float y = 0;  ///< Of its middle.
    float width = 0;
    float ease = 0;       ///< Of its edges, over the bare torso.
    float thickness = 0;  ///< How far its face stands proud of its edges.
};

/// A narrow ring round the trunk, bevelled unless far.
void band(const Ctx& ctx, Mesh& mesh, const BandSpec& spec);

}  // namespace ithmoor::toon::wardrobe::extras
