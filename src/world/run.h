#pragma once

namespace ithmoor::world::run {

// Centimetres a second.
inline constexpr float WALK_PACE = 450;
inline constexpr float RUN_PACE = 700;
inline constexpr float CROUCH_PACE = 250;

/// The share of its pace that a slowed body keeps.
inline constexpr float SLOWED_SHARE = 0.75f;

/// In centimetres a second. A crouching body cannot run.
[[nodiscard]] constexpr float stance_pace(bool run, bool slowed, bool crouching) {
    const float upright_pace = run ? RUN_PACE : WALK_PACE;
    const float pace = crouching ? CROUCH_PACE : upright_pace;
    return slowed ? pace * SLOWED_SHARE : pace;
}

}  // namespace ithmoor::world::run
