#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "toon/geometry/arc.h"
#include "toon/geometry/geo.h"
#include "toon/geometry/profile.h"

namespace ithmoor::toon::geo {

struct Ring {
    float radius = 0;  ///< A first or last ring without radius is a single vertex.
    float y = 0;
    Colour colour;
};

using ColourAtHeight = std::function<Colour(float y)>;

/// White at every height, for a part that is painted as a whole.
[[nodiscard]] constexpr Colour plain(float /*y*/) { return WHITE; }

/// Colours a profile. Each split that falls strictly between two of its heights adds two rings there, with the colours
/// just below and just above, so that the colour changes sharply.
[[nodiscard]] std::vector<Ring> with_splits(std::span<const ProfilePoint> profile, const ColourAtHeight& colour_of,
                                            std::span<const float> splits = {});

struct RevolveSpec {
    int segments = 0;
    float scale_x = 1;
    float scale_z = 1;
    std::optional<Arc> arc;  ///< None for a full turn.
    bool cap = false;        ///< Closes the two flat sides of an arc whose rings end where they began.
    /// Optional: how far a ring is moved along z.
    std::function<float(std::size_t ring)> shift;
    /// Optional: may move each vertex once it is placed.
    std::function<void(V3& position, std::size_t ring, float azimuth)> adjust;
};

/// Turns the rings round the y axis. The surface faces outwards where they ascend.
[[nodiscard]] Geo revolve(std::span<const Ring> rings, const RevolveSpec& spec);

struct TubeSpec {
    float length = 0;
    int steps = 1;  ///< Along the length.
    int segments = 0;
    std::function<float(float t)> radius_of;  ///< `t` is 0 at the top and 1 at the bottom.
    ColourAtHeight colour_of = plain;
    std::vector<float> splits;
};

/// A tube that hangs down from the origin, closed by a rounded cap beyond either end.
[[nodiscard]] Geo tube(const TubeSpec& spec);

}  // namespace ithmoor::toon::geo
