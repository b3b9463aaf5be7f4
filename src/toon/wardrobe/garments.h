#pragma once

#include "toon/wardrobe/ctx.h"
#include "toon/wardrobe/mesh.h"

namespace ithmoor::toon::wardrobe {

/// Sews one piece of a garment into an empty mesh.
using Pattern = void(const Ctx& ctx, Mesh& mesh);

namespace head {
Pattern cap, woolcap, hat, coif, scarf, hood, mailcoif;
}

namespace tops {
Pattern shirt_long, shirt_rolled, tunic_short, tunic_long, kirtle, gown, robe;
Pattern jerkin, gambeson, mail, tabard_front, tabard_back;
}  // namespace tops

namespace extras {
Pattern cloak, mantle, hood_down;
Pattern belt, pouch;
Pattern apron_shop, apron_over, apron_smith;
}  // namespace extras

namespace legs {
Pattern hose, trousers, braies, braies_long;
}

namespace feet {
Pattern boots, turnshoes;
}

}  // namespace ithmoor::toon::wardrobe
