#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/remotes.h"
#include "world/body.h"

namespace ithmoor::client {

/// How the player gets on among other bodies. They block, but now and then a rested player may squeeze through one.
class Crowd {
public:
    void set_stamina(std::uint8_t stamina) { stamina_ = stamina; }

    /// The share of their pace that the player keeps.
    [[nodiscard]] double pace_share() const;

    /// Fits a step that the map allows to the bodies round it.
    [[nodiscard]] world::body::Step resolve(world::Point from, world::Point to, const Remotes& remotes, double now);

    /// Once the step is made: ends a pass that is over, and begins the step's own.
    void follow(const world::body::Step& step, const Remotes& remotes, double now);

private:
    static constexpr std::uint8_t FULL_STAMINA = 100;

    struct Pass {
        EntityId id = 0;
        double until_ms = 0;
    };

    std::uint8_t stamina_ = FULL_STAMINA;
    std::optional<Pass> passing_;
    double pass_cooldown_until_ms_ = 0;
    std::vector<world::body::Nearby> nearby_;  ///< Kept only for its memory.
};

}  // namespace ithmoor::client
