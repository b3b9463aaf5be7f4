#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "world/plane.h"

// Keeps characters and creatures from walking through each other. Plane geometry only: the map plays no part.

namespace ithmoor::world::body {

/// Two bodies collide when their centres come closer than this.
inline constexpr double BODY_DISTANCE_CM = 60;

using Id = std::uint32_t;

struct Nearby {
    Id id = 0;
    Point centre;
};

struct Step {
    std::optional<Id> passed;  ///< The body that this step starts to pass through.
    Point end;

    bool operator==(const Step&) const = default;
};

/// Bends a step round the bodies in its way, or cancels it when that fails. The bodies in `ignore` never block, and
/// with `can_pass` a lone blocker is walked through. A bent step is not tested against walls again.
[[nodiscard]] Step resolve_step(std::span<const Nearby> bodies, std::span<const Id> ignore, bool can_pass, Point from,
                                Point to);

/// Whether a move comes within `radius` of `centre`, and nearer to it than it started.
[[nodiscard]] bool pushes_into_at(Point from, Point to, Point centre, double radius);

[[nodiscard]] bool touching_at(Point a, Point b);

}  // namespace ithmoor::world::body
