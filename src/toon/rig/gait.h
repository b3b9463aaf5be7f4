#pragma once

#include <algorithm>

#include "toon/rig/anim.h"

namespace ithmoor::toon::rig {

/// Metres a second above which a character walks.
inline constexpr float WALKING_SPEED = 0.3f;

/// Where the legs are in their cycle in one frame, and how hard they work.
struct Gait {
    bool walking = false;
    float run = 0;      ///< From 0 at a walking pace to 1 at a running pace.
    float effort = 0;   ///< From 0 at a standstill to 1 at 2 m/s.
    float shuffle = 0;  ///< From 0 to 1: how much a character that is not walking steps round on the spot.
    float swing = 0;    ///< 1 with the left foot foremost, -1 with the right.
    float passing = 0;  ///< 1 while the left foot passes the other through the air, -1 while the right does.

    /// The phase follows the distance covered and not the time, so that feet do not slide.
    [[nodiscard]] constexpr float radians_per_metre() const { return 3.4f - run; }

    /// From -1 to 1: how far forward the foot of that side is.
    [[nodiscard]] constexpr float swing_of(const Side& side) const { return -side.sign * swing; }

    /// From 0 to 1: how high the foot of that side is lifted.
    [[nodiscard]] constexpr float lift_of(const Side& side) const { return std::max(-side.sign * passing, 0.0f); }
};

/// Moves the phase on by the metres covered, and by the turn of a character that is not walking.
[[nodiscard]] Gait advance_gait(Anim& anim, float moved, float dt);

/// Walking, running or idling: the pose that all others are laid over.
[[nodiscard]] Pose base_pose(const Anim& anim, const Gait& gait);

}  // namespace ithmoor::toon::rig
