#pragma once

#include "toon/wardrobe/ctx.h"
#include "toon/wardrobe/mesh.h"

namespace ithmoor::toon::wardrobe::tops {

/// A band of trim at the end of a sleeve.
struct Cuff {
    float height = 0;
    float ease = 0;  ///< Over that of the sleeve.
};

struct SleeveSpec {
    float end = 0;  ///< The height of the lower edge.
    Cuff cuff;
    float ease_top = 0;
    float ease_end = 0;
    float flare = 0;   ///< More ease over the last 16 cm, which makes the cuff sway.
    float billow = 0;  ///< More ease halfway down the forearm.
    float quilt = 0;   ///< More ease once on the forearm and once on the upper arm.
};

/// The left sleeve and the right, rounded off over the shoulder joints. They hide the arms that they cover.
void sleeves(const Ctx& ctx, Mesh& mesh, const SleeveSpec& spec);

}  // namespace ithmoor::toon::wardrobe::tops
