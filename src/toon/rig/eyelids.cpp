/*
 * Closes the lids by the strongest of several causes rather than by their sum, while the blink's
 * start time lives in `Anim` and is replaced once that blink has run its course.
 */
#include "toon/rig/eyelids.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "base/smoothstep.h"
#include "toon/math/scalar.h"

namespace ithmoor::toon::rig {
namespace {

constexpr double BLINK_SECONDS = 0.16;
constexpr double DOUBLE_BLINK_GAP = 0.26;

/// Narrowed for war or a spell, and drooping now and then while there is nothing to do.
float mood(const Anim& anim) {
    const float alert = std::max({clamp01(anim.speed), anim.war, anim.cast});
    const float drowse = 0.12f * square(0.5f * anim.wave(0.11, 9) + 0.5f) * (1 - alert);
    return std::max({0.2f * anim.war, 0.32f * anim.cast, drowse});
}

void schedule_blink(Anim& anim, bool life) {
    // The sine hash that shaders use for noise.
    const double angle = 78.233 * static_cast<double>(anim.quirk) + 12.9898 * anim.clock;
    const double chance = floor_mod(std::sin(angle) * 43758.547, 1);
    // Equal times mark the blink just over as the second of a pair, so that a third never follows
    // at once.
    const bool was_second = anim.double_at == anim.blink_at;
    if (life && chance > 0.8 && !was_second) {
        anim.double_at = anim.blink_at = anim.clock + DOUBLE_BLINK_GAP;
    } else {
        anim.blink_at = anim.clock + 2.2 + 4 * chance;
    }
}

float advance_blink(Anim& anim, bool life) {
    if (anim.clock <= anim.blink_at) return 0;
    const auto progress = static_cast<float>((anim.clock - anim.blink_at) / BLINK_SECONDS);
    // Half a sine wave: fully shut 0.08 s in, and open again at 0.16 s.
    if (progress < 1) return std::sin(PI * progress);
    schedule_blink(anim, life);
    return 0;
}

}  // namespace

void move_eyelids(Pose& pose, Anim& anim, bool life) {
    const float blink = advance_blink(anim, life);
    // Begins at half down and reaches its full 0.9 at 0.8 down.
    const float faint = 0.9f * smoothstep((anim.down - 0.5f) / 0.3f);
    pose.lid = std::max({pose.lid, anim.face.lid_rest, life ? mood(anim) : 0, blink, faint});
}

}  // namespace ithmoor::toon::rig
