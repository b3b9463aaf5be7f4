#pragma once

#include <algorithm>
#include <limits>
#include <span>

#include "toon/math/vector.h"

namespace ithmoor::toon {

/// A box along the axes.
struct Bounds {
    V3 min;
    V3 max;

    /// The smallest box round the points. With none, it contains nothing.
    [[nodiscard]] static constexpr Bounds of(std::span<const V3> points) {
        constexpr float FAR = std::numeric_limits<float>::infinity();
        Bounds box{V3::all(FAR), V3::all(-FAR)};
        for (const V3 point : points) box = box.with(point);
        return box;
    }

    /// The smallest box round this one and the point.
    [[nodiscard]] constexpr Bounds with(V3 point) const {
        return {{std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)},
                {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)}};
    }

    [[nodiscard]] constexpr Bounds grown(float margin) const { return {min - V3::all(margin), max + V3::all(margin)}; }

    [[nodiscard]] constexpr bool contains(V3 point) const {
        return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y && min.z <= point.z &&
               point.z <= max.z;
    }
};

}  // namespace ithmoor::toon
