#pragma once

#include <span>

#include "protocol/enums.h"

namespace ithmoor::world::skills {

/// A new character starts with three different skills, whether or not they work yet.
[[nodiscard]] constexpr bool valid_start(std::span<const protocol::SkillKind> skills) {
    return skills.size() == 3 && skills[0] != skills[1] && skills[0] != skills[2] && skills[1] != skills[2];
}

/// Whether the game gives the skill any effect yet.
[[nodiscard]] constexpr bool works_today(protocol::SkillKind skill) {
    using enum protocol::SkillKind;
    return skill == Wrestling || skill == Healing || skill == Magery;
}

}  // namespace ithmoor::world::skills
