#pragma once

#include "toon/math/transform.h"

namespace ithmoor::toon {

/// A rotation as the engine holds it; none by default.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// Of unit length, even if rounding has left the matrix slightly skew.
    [[nodiscard]] static Quat of(const M3& rotation);

    friend constexpr bool operator==(const Quat&, const Quat&) = default;
};

}  // namespace ithmoor::toon
