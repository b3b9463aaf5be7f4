/*
 * Decides how a step fares among other bodies. `resolve` works the step out and leaves the current
 * pass alone; `follow` must then be told of the step made, for it alone begins and ends the pass
 * that `pace_share` and the next `resolve` go by.
 */
#include "client/crowd.h"

#include <span>

namespace ithmoor::client {
namespace {

namespace body = world::body;

constexpr double NOTICE_RANGE_CM = 400;
constexpr double PASSING_PACE_SHARE = 0.55;
constexpr double LONGEST_PASS_MS = 2000;
constexpr double PASS_COOLDOWN_MS = 3750;
static_assert(PASS_COOLDOWN_MS >= LONGEST_PASS_MS, "only one pass is kept, so two must never overlap");

}  // namespace

double Crowd::pace_share() const { return passing_ ? PASSING_PACE_SHARE : 1; }

body::Step Crowd::resolve(world::Point from, world::Point to, const Remotes& remotes, double now) {
    remotes.find_near(from, NOTICE_RANGE_CM, nearby_);
    // The body being passed is handed over as ignored; without a pass the span is empty.
    const auto ignored = passing_ ? std::span(&passing_->id, 1) : std::span<EntityId>();
    const bool can_pass = stamina_ >= FULL_STAMINA && now >= pass_cooldown_until_ms_;
    return body::resolve_step(nearby_, ignored, can_pass, from, to);
}

void Crowd::follow(const body::Step& step, const Remotes& remotes, double now) {
    if (passing_) {
        const auto other = remotes.position_of(passing_->id);
        // Checked before the step's own pass is stored, so that a new pass is not ended by the
        // step that begins it.
        if (passing_->until_ms <= now || !other || !body::touching_at(step.end, *other)) passing_.reset();
    }
    if (step.passed) {
        passing_ = Pass{.id = *step.passed, .until_ms = now + LONGEST_PASS_MS};
        // A pass begun at 1000 runs out at 3000, and the next may begin from 4750.
        pass_cooldown_until_ms_ = now + PASS_COOLDOWN_MS;
    }
}

}  // namespace ithmoor::client
