#pragma once

#include <functional>
#include <optional>

#include "toon/geometry/arc.h"
#include "toon/geometry/geo.h"
#include "toon/math/scalar.h"

namespace ithmoor::toon {

/// Where a band begins and ends along one line from crown to chin.
struct Meridian {
    float azimuth = 0;
    float from = 0;  ///< The polar angle of its first ring.
    float to = 0;    ///< That of its last.

    /// The polar angle of ring `ring` of `rings`, evenly between the two.
    [[nodiscard]] float polar(int ring, int rings) const { return lerp(from, to, fraction(ring, rings)); }
};

/// A band of an egg's surface. Polar angles run from 0 at the crown to π under the chin.
struct Shell {
    /// The polar angle at which the band begins; without it the band is closed over the crown.
    std::function<float(float azimuth)> lower;
    /// The polar angle at which it ends.
    std::function<float(float azimuth)> upper;
    /// Optional: added to `lift`.
    std::function<float(float polar, float azimuth)> offset;
    float lift = 0;          ///< How far the band stands off the egg.
    int segments = 1;        ///< Round the head; at least 1.
    int rings = 1;           ///< From `lower` to `upper`; at least 1.
    std::optional<Arc> arc;  ///< None for all the way round.
    bool tuck = false;       ///< Adds a ring that turns the edge in under the egg's surface.

    /// The azimuths that it covers.
    [[nodiscard]] Arc sweep() const { return arc.value_or(Arc{-PI, PI}); }

    /// The meridian `column` segments round from the start of its sweep; column `segments` ends the sweep, where a
    /// band all the way round meets itself.
    [[nodiscard]] Meridian meridian(int column) const;

    /// How far it stands off the egg at a point of it.
    [[nodiscard]] float lift_at(float polar, float azimuth) const {
        return (offset ? offset(polar, azimuth) : 0) + lift;
    }
};

/// The shape of a head, relative to the head joint: a little wider above its middle than below, with the chin drawn
/// forward.
struct Egg {
    float cy = 0;   ///< Height of the centre.
    float ry = 0;   ///< Vertical radius.
    float rx = 0;   ///< Half width.
    float rz = 0;   ///< Half depth.
    float cz = 0;   ///< z of the centre.
    float jaw = 0;  ///< Widening of the lower half.

    /// A horizontal cut through the egg.
    struct Section {
        float half_width = 0;
        float half_depth = 0;
        float chin = 0;  ///< How far its front and back are moved forward.
    };

    [[nodiscard]] Section section(float polar) const;

    /// The point `lift` above the surface.
    [[nodiscard]] V3 point(float polar, float azimuth, float lift) const;

    /// The polar angle of a height; that of the nearer pole for a height beyond the egg.
    [[nodiscard]] float polar_at(float y) const;

    /// The z of the middle of the face at a height.
    [[nodiscard]] float front(float y) const { return point(polar_at(y), 0, 0).z; }

    [[nodiscard]] Geo shell(const Shell& band) const;
};

}  // namespace ithmoor::toon
