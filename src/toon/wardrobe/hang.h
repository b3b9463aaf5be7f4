#pragma once

#include "toon/body/dims.h"
#include "toon/look/outfit.h"

namespace ithmoor::toon::wardrobe {

/// How a top hangs on a body. Ease, here and throughout, is the room that cloth leaves round the body's radius.
struct Hang {
    float hem = 0;       ///< Its height.
    float flare = 0;     ///< How much wider the skirt is at the hem.
    float hem_ease = 0;  ///< From the hips down.
    float ease = 0;      ///< From the waist up.
};

namespace tops {

[[nodiscard]] Hang shirt_hang(const Dims& dims);
[[nodiscard]] Hang mail_hang(const Dims& dims);

/// That of the shirt for `Top::None`.
[[nodiscard]] Hang hang(Top top, const Dims& dims);

}  // namespace tops

}  // namespace ithmoor::toon::wardrobe
