#pragma once

#include <cstdint>

#include "base/named_enum.h"
#include "toon/geometry/geo.h"

namespace ithmoor::toon {

/// From how far a figure is meant to be seen.
ITHMOOR_NAMED_ENUM(Level, Near, Mid, Far);

/// How finely near figures are tessellated.
ITHMOOR_NAMED_ENUM(Detail, Low, Normal, High);

/// What the game has chosen for all its characters. A request takes one copy and passes it down, so that a figure never
/// mixes two choices.
struct Settings {
    Detail detail = Detail::Normal;
    bool life = true;  ///< Catchlights, blinks and the other small signs of life.

    /// A segment count of the near level, scaled by the detail; at least 3.
    [[nodiscard]] int near(int count) const;

    friend constexpr bool operator==(const Settings&, const Settings&) = default;
};

/// How finely one figure is built.
struct Quality {
    Level level = Level::Near;
    Settings settings;

    [[nodiscard]] constexpr bool is_near() const { return level == Level::Near; }
    [[nodiscard]] constexpr bool is_far() const { return level == Level::Far; }

    /// The value for this level, whatever the detail.
    template <class T>
    [[nodiscard]] constexpr T pick(T near, T mid, T far) const {
        return is_near() ? near : is_far() ? far : mid;
    }

    /// The segment count for this level, the near one scaled by the detail.
    [[nodiscard]] int count(int near, int mid, int far) const { return pick(settings.near(near), mid, far); }

    /// A whole unit sphere with these counts when near, and thinned out further away.
    [[nodiscard]] Geo sph(int segments, int rings) const;
};

}  // namespace ithmoor::toon
