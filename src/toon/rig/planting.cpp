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

float planted_height(const Pose& pose, const Anim& anim) {
    // Only the bent walk leans so far that the body's own turn and shift must count.
    const float bent = smoothstep(4 * anim.stance.bent_walk);
    float gap = lowest_sole(anim.dims, pose);
    if (bent > 0) gap = lerp(gap, lowest_sole_over_ground(anim.dims, pose), bent);
    const float pull = gap < 0 ? 1 : std::max({anim.war, landing_squash(anim), bent});
    return pose.shift.y - gap * pull;
}

}  // namespace

void plant_feet(Pose& pose, Anim& anim, float dt) {
    const bool standing = anim.stance.seated < 0.05f && anim.stance.on_ground < 0.05f && anim.down < 0.01f;
    if (!standing) return;

    // On the way into and out of the bent walk two gaits are mixed, and the lowest sole jumps about.
    const bool mixed = anim.stance.bent_walk > 0 && anim.stance.bent_walk < 1;
    const float height = planted_height(pose, anim);
    anim.sole = mixed || anim.sole_change > SETTLED ? lerp(anim.sole, height, 1 - std::exp(-EASING_RATE * dt)) : height;
    anim.sole_change = std::abs(height - anim.sole);
    pose.shift.y = anim.sole;
}

}  // namespace ithmoor::toon::rig
