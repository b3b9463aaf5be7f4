#pragma once

#include <cstdint>

#include "protocol/enums.h"

namespace ithmoor::world::actions {

struct ActionSpec {
    std::uint32_t reach_cm = 0;
    std::uint32_t windup_ms = 0;
    std::uint32_t cooldown_ms = 0;
    std::uint8_t stamina = 0;  ///< What it costs.
    std::uint8_t focus = 0;    ///< What it costs.
    std::uint8_t damage = 0;
    bool hostile = false;
    bool stationary = false;
    bool off_gcd = false;  ///< Whether it is free of the cool-down that all actions share.
};

[[nodiscard]] constexpr ActionSpec spec(protocol::CombatKind kind) {
    using enum protocol::CombatKind;
    // clang-format off
    switch (kind) {
        //                        reach windup cooldown stamina focus damage hostile stationary off_gcd
        case Shove:       return {160,  450,   6000,    20,     0,    6,     true,   false,     false};
        case StormLash:   return {600,  650,   10'000,  0,      15,   8,     true,   false,     false};
        case EmberBolt:   return {1200, 1200,  2500,    0,      10,   17,    true,   true,      false};
        case Mend:        return {1000, 1000,  3000,    0,      12,   22,    false,  true,      false};
        case Guard:       return {0,    0,     12'000,  15,     0,    0,     false,  false,     true};
        case Disrupt:     return {600,  0,     10'000,  0,      15,   0,     true,   false,     true};
        case FlameCircle: return {1000, 1500,  6000,    0,      16,   12,    true,   true,      false};
    }
    // clang-format on
    return {};
}

}  // namespace ithmoor::world::actions
