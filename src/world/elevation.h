#pragma once

#include <cstdint>

#include "protocol/map_layout.h"
#include "world/indexed_layout.h"
#include "world/plane.h"

// Jumping, falling and standing on things. Heights are centimetres above the floor of the storey, without the lift of
// a stair or the terrain. A "ledge" is how far above its feet a body can step.

namespace ithmoor::world::elevation {

/// A height, and a speed in centimetres a second, upward positive.
struct Flight {
    double z = 0;
    double vz = 0;
};

struct Landing {
    enum Outcome : std::uint8_t {
        Stay,  ///< Still on the ground, or still in the air.
        Fall,  ///< The floor has dropped away.
        Land,
    };

    Outcome outcome = Stay;
    std::uint32_t impact_speed = 0;  ///< On landing, in centimetres a second.

    bool operator==(const Landing&) const = default;
};

// In centimetres and seconds.
inline constexpr double JUMP_SPEED = 796;
inline constexpr double GRAVITY = 1929;

/// How long a jump from level ground stays in the air, and how high its feet rise.
[[nodiscard]] constexpr double jump_seconds() { return 2 * JUMP_SPEED / GRAVITY; }
[[nodiscard]] constexpr double jump_height_cm() { return JUMP_SPEED * JUMP_SPEED / (2 * GRAVITY); }

[[nodiscard]] constexpr std::int32_t ledge_cm(bool grounded) { return grounded ? 50 : 12; }

/// The vertical state of one body.
struct Body {
    double z = 0;
    double vz = 0;
    bool grounded = true;

    [[nodiscard]] std::int32_t ledge() const { return ledge_cm(grounded); }

    /// Leaves the ground. False, and nothing changes, when already in the air.
    bool jump();

    /// Where `dt` seconds would take the body if nothing were under it. A grounded body stays put.
    [[nodiscard]] Flight flight(double dt) const;

    /// Meets the floor under `point`: a grounded body follows it or starts to fall, and one in the air takes the
    /// `proposed` state or lands.
    Landing settle(const IndexedLayout& map, Pos point, Flight proposed);
};

/// Whether the obstacle is too high to step onto from height `z`.
[[nodiscard]] constexpr bool blocks(const protocol::Obstacle& obstacle, std::int32_t z, std::int32_t ledge) {
    return obstacle.height == 0 || obstacle.height > std::int64_t{z} + ledge;
}

/// The highest top under a body that it can step onto from height `z`, or 0 for the storey's own floor.
[[nodiscard]] std::int32_t floor_under(const IndexedLayout& map, Pos point, std::int32_t z, std::int32_t ledge);

/// Like `is_walkable`, but what the body can step onto from height `z` is not in its way.
[[nodiscard]] bool is_walkable_at(const IndexedLayout& map, Pos point, std::int32_t z, std::int32_t ledge);

}  // namespace ithmoor::world::elevation
