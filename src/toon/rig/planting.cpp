#include "toon/rig/planting.h"

#include <algorithm>
#include <cmath>

#include "base/smoothstep.h"
#include "toon/math/scalar.h"
#include "toon/rig/actions.h"
#include "toon/rig/limbs.h"

namespace ithmoor::toon::rig {
namespace {

constexpr float EASING_RATE = 12;
constexpr float SETTLED = 0.002f;

/// The height of the body at which its feet stand on the ground, and the least at which no sole goes into it.
struct Footing {
    float planted;
    float clear;
};

Footing footing(const Pose& pose, const Anim& anim) {
    // The body's own turn tips the feet with it. Only the bent walk leans so far that its shift must count as well.
    const float bent = smoothstep(4 * anim.stance.bent_walk);
    const float sole = lowest_sole_over_ground(anim.dims, anim.gear.outline, pose);
    const float gap = sole - (1 - bent) * pose.shift.y;
    const float pull = gap < 0 ? 1 : std::max({anim.war, landing_squash(anim), bent});
    // What the pose itself lowers the body by, breathing or flinching, may not take the soles into the ground.
    const float clear = pose.shift.y - sole;
    return {.planted = std::max(pose.shift.y - gap * pull, clear), .clear = clear};
}

}  // namespace

void plant_feet(Pose& pose, Anim& anim, float dt) {
    const bool standing = anim.stance.seated < 0.05f && anim.stance.on_ground < 0.05f && anim.down < 0.01f;
    if (!standing) return;

    // On the way into and out of the bent walk two gaits are mixed, and the lowest sole jumps about. Easing over that
    // may let the body down slowly, but never lets a sole into the ground.
    const bool mixed = anim.stance.bent_walk > 0 && anim.stance.bent_walk < 1;
    const auto [height, clear] = footing(pose, anim);
    const bool easing = mixed || anim.sole_change > SETTLED;
    anim.sole = easing ? std::max(lerp(anim.sole, height, 1 - std::exp(-EASING_RATE * dt)), clear) : height;
    anim.sole_change = std::abs(height - anim.sole);
    pose.shift.y = anim.sole;
}

}  // namespace ithmoor::toon::rig
