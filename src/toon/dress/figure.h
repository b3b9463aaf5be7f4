#pragma once

#include "toon/body/skeleton.h"
#include "toon/geometry/quality.h"
#include "toon/look/look.h"
#include "toon/mesh/buf.h"

namespace ithmoor::toon {

/// One dressed character at one level. It is plain data, so any thread may build it and hand it on.
struct Figure : Surfaces {
    Skel skel;
    Dims dims;

    /// Metres from the ground to just above the bare crown, with the figure's scale applied.
    [[nodiscard]] float height() const { return (dims.head_cy + dims.head_ry + 0.04f + dims.neck_y) * dims.scale; }
};

/// Any look can be dressed, and the same arguments always give the same figure.
[[nodiscard]] Figure figure(const Look& look, const Quality& quality);

}  // namespace ithmoor::toon
