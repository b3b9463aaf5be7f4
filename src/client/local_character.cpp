/*
 * Predicts the player's movement and decides what the server hears of it. Each `walk_step` moves
 * the point first and then settles the body's height there; `report_move` later rounds the result
 * and compares it with `last_sent_`. `hop_stairs` belongs right after a report, since it works
 * from the same rounded position. A position that does not come from a stride goes in through
 * `settle_at`, which keeps the point, `last_sent_`, the hop marker and `map::MY_OFFSET` in
 * agreement.
 */
#include "client/local_character.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numeric.h"
#include "client/floor_frames.h"
#include "world/floors.h"
#include "world/run.h"

namespace ithmoor::client {
namespace {

using protocol::Pos;
using protocol::Stance;
using world::Point;
namespace walk = world::walk;

constexpr double LONGEST_STEP_S = 0.1;
constexpr float SHORTEST_DIRECTION = 0.0001f;
/// Prediction stays a little under the pace that the server allows.
constexpr double PREDICTED_PACE_SHARE = 0.94;
/// A height from the server that is this close above the floor is standing on it.
constexpr std::int32_t GROUNDED_WITHIN_CM = 4;
constexpr double MOVE_INTERVAL_MS = 50;

// NaN needs its own test, because `std::clamp` would hand it through and it would then spoil the
// position for good. 0.25 becomes 0.1, and -1 becomes 0.
double usable_seconds(double dt) { return std::isnan(dt) ? 0 : std::clamp(dt, 0.0, LONGEST_STEP_S); }

std::optional<PlanVector> normalised(PlanVector direction) {
    const float length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    // Ahead of the division, to keep zero, NaN and infinite lengths out of the position. (3, 4)
    // has length 5 and gives (0.6, 0.8).
    if (!std::isfinite(length) || length <= SHORTEST_DIRECTION) return std::nullopt;
    return PlanVector{direction.x / length, direction.z / length};
}

Pos storey_offset(Pos pos, const walk::Walk* map_walk) {
    const auto* floor = map_walk ? world::floors::floor_at(map_walk->map(), pos) : nullptr;
    return floor ? floor->offset : Pos{};
}

}  // namespace

void LocalCharacter::restart() {
    stance_code_ = Stance::Stand;
    // The new clock starts at 0, so an old time of 60000 left here would hold back every report
    // for about the first minute.
    last_move_ms_ = 0;
    hop_marker_.reset();
}

void LocalCharacter::arrive(EntityId id, Pos pos, Heading heading, const Walk& map_walk) {
    own_id_ = id;
    settle_at({.pos = pos, .height = 0, .heading = heading}, &map_walk);
    body_ = {};
    stance_code_ = Stance::Stand;
    slowed_until_ms_ = 0;
    crowd_ = {};
}

void LocalCharacter::take_over(const Whereabouts& truth, const Walk* map_walk) {
    // Comes first, because `floor_at` below reads the new `point_`. With the floor at 300, a
    // height of 304 counts as standing and 305 as falling.
    settle_at(truth, map_walk);
    const std::int32_t ledge = world::elevation::ledge_cm(false);
    const std::int32_t floor = map_walk ? map_walk->floor_at(truth.height, ledge, point_) : 0;
    body_ = {.z = static_cast<double>(truth.height), .vz = 0, .grounded = truth.height <= floor + GROUNDED_WITHIN_CM};
}

void LocalCharacter::settle_at(const Whereabouts& known, const Walk* map_walk) {
    point_ = world::point_of(known.pos);
    own_heading_ = known.heading;
    last_sent_ = known;
    hop_marker_.reset();
    map::MY_OFFSET = storey_offset(known.pos, map_walk);
}

// The exchange empties the marker whatever the answer, so a placement elsewhere uses it up too.
bool LocalCharacter::confirms_hop(Pos placement) { return std::exchange(hop_marker_, std::nullopt) == placement; }

std::optional<EntityId> LocalCharacter::walk_step(const Stride& stride, const Walk& map_walk, const Remotes& remotes,
                                                  double now) {
    const double dt = usable_seconds(stride.dt);
    world::body::Step step{.end = point_};
    if (const auto direction = normalised(stride.direction)) {
        const float pace = pace_for(stride, now);
        const double distance = static_cast<double>(pace) * PREDICTED_PACE_SHARE * dt * crowd_.pace_share();
        step = crowd_.resolve(point_, allowed_end(*direction, distance, map_walk), remotes, now);
        // Stays set until a report carries it, so a short run between two reports is not lost.
        if (pace > world::run::WALK_PACE) run_flag_ = true;
    }
    point_ = step.end;
    // Runs even without a direction, so a character that is not walking still falls.
    map_walk.settle(body_, point_, body_.flight(dt));
    crowd_.follow(step, remotes, now);
    return step.passed;
}

float LocalCharacter::pace_for(const Stride& stride, double now) const {
    return world::run::stance_pace(stride.run && !stride.backward, slowed_until_ms_ > now,
                                   stance_code_ == Stance::Crouch);
}

Point LocalCharacter::allowed_end(PlanVector direction, double distance, const Walk& map_walk) const {
    const Point target{point_.x + static_cast<double>(direction.x) * distance,
                       point_.y + static_cast<double>(direction.z) * distance};
    const std::int32_t height = round_half_away<std::int32_t>(body_.z);
    return walk::apply(map_walk.resolve_at(height, body_.ledge(), point_, target), point_, target);
}

bool LocalCharacter::jump() {
    if (!body_.jump()) return false;
    if (stance_code_ == Stance::Sit) stance_code_ = Stance::Stand;
    return true;
}

std::optional<protocol::ClientMsg::Move> LocalCharacter::report_move(double now) {
    if (now - last_move_ms_ < MOVE_INTERVAL_MS) return std::nullopt;
    const Whereabouts current{.pos = walk::sent_pos(point_), .height = walk::sent(body_.z), .heading = own_heading_};
    // Both sides are rounded, so a shift too small to send counts as no change. `last_move_ms_`
    // stays as it was, and the next real change goes out without a wait.
    if (current == last_sent_) return std::nullopt;

    last_sent_ = current;
    last_move_ms_ = now;
    return protocol::ClientMsg::Move{.seq = ++move_seq_,
                                     .x = current.pos.x,
                                     .z = current.pos.y,
                                     .heading = current.heading,
                                     .run = std::exchange(run_flag_, false),
                                     .y = current.height};
}

void LocalCharacter::hop_stairs(const Walk& map_walk) {
    if (!body_.grounded) return;
    const auto landing = world::floors::hop(map_walk.map(), walk::sent_pos(point_));
    if (!landing) return;
    settle_at({.pos = *landing, .height = walk::sent(body_.z), .heading = own_heading_}, &map_walk);
    // Set only after `settle_at`, which clears the marker.
    hop_marker_ = landing;
}

}  // namespace ithmoor::client
