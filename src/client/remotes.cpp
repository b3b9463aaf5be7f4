/*
 * Keeps the other entities in one vector sorted by id and plays their movement back
 * `PLAYBACK_DELAY_MS` late. A step moves an entity's `base` and adds a sample to its track;
 * `play_back` then samples each track and lists what differs from the last drawn motion. A pose
 * passes through `take_pose`, gets its due time from `stamp_poses`, and is released by
 * `play_back`. Searches see the drawn position but the newest `down` flag.
 */
#include "client/remotes.h"

#include <algorithm>
#include <utility>

#include "base/numeric.h"
#include "client/heading.h"

namespace ithmoor::client {
namespace {

using protocol::Pos;
using world::Point;

/// A step carries only the high byte of a heading.
constexpr double STEP_HEADING_UNIT = FULL_TURN / 256;

bool is_down(const std::optional<std::string>& pose) { return pose == "down"; }

Sample sample_at(double stamp, Pos pos, double height, double heading) {
    const Point point = world::point_of(pos);
    // The second ground axis is `y` in a Point but `z` in a Place, whose own `y` is the height.
    return {stamp, {.x = point.x, .z = point.y, .y = height, .heading = heading}};
}

/// Where the id is, or would go.
auto slot_for(auto& entries, EntityId id) {
    // A binary search, which holds only while the entries stay sorted by id.
    return std::partition_point(entries.begin(), entries.end(), [id](const auto& entry) { return entry.id < id; });
}

auto* entry_for(auto& entries, EntityId id) {
    const auto slot = slot_for(entries, id);
    // The pointer leads into the vector, so an insertion or removal may invalidate it.
    return slot != entries.end() && slot->id == id ? &*slot : nullptr;
}

}  // namespace

void Remotes::enter(const protocol::EntitySnapshot& entity, double stamp) {
    const Track track(sample_at(stamp, entity.pos, entity.y, entity.heading));
    Entry entry{.id = entity.id,
                .down = is_down(entity.pose),
                .position = world::point_of(entity.pos),
                .remote = std::make_unique<Remote>(Remote{.base = entity.pos, .track = track})};
    // Entering again drops the old track, held pose and `last_drawn`, so the next `play_back`
    // reports the entity as moved even if it stands still.
    if (Entry* known = entry_for(entries_, entity.id)) {
        *known = std::move(entry);
    } else {
        entries_.insert(slot_for(entries_, entity.id), std::move(entry));
    }
}

bool Remotes::leave(EntityId id) {
    if (!entry_for(entries_, id)) return false;
    entries_.erase(slot_for(entries_, id));
    return true;
}

void Remotes::step(const protocol::EntityStep& step, double stamp, double now) {
    Entry* entry = entry_for(entries_, step.id);
    if (!entry) return;
    Remote& remote = *entry->remote;
    // Steps are relative: one applied twice would shift the entity until it enters again.
    remote.base = {wrapping_add(remote.base.x, step.dx), wrapping_add(remote.base.y, step.dz)};
    // Once drawn, the position belongs to `play_back`, so that searches agree with the picture.
    if (!remote.last_drawn) entry->position = world::point_of(remote.base);

    const Sample sample = sample_at(stamp, remote.base, step.y, step.heading * STEP_HEADING_UNIT);
    // The track wants the time being drawn. With the newest sample at 1000 and `now` at 1200 that
    // is 1050, so a movement stamped 1100 counts as a stall of 50 ms.
    if (const auto stall_ms = remote.track.push(sample, now - PLAYBACK_DELAY_MS)) {
        ++stalls_.count;
        stalls_.longest_ms = std::max(stalls_.longest_ms, *stall_ms);
    }
}

bool Remotes::take_pose(EntityId id, const std::optional<std::string>& pose) {
    Entry* entry = entry_for(entries_, id);
    if (!entry) return false;
    entry->down = is_down(pose);
    // No pose also cancels one still held back.
    entry->remote->pending_pose.reset();
    if (pose) entry->remote->pending_pose = PendingPose{.pose = *pose};
    return pose.has_value();
}

void Remotes::stamp_poses(double stamp) {
    for (Entry& entry : entries_) {
        auto& pending = entry.remote->pending_pose;
        // A due time is set once; moving it on with every tick would keep putting the pose off.
        if (pending && !pending->due) pending->due = stamp;
    }
}

void Remotes::play_back(double now, Playback& changes) {
    changes.moved.clear();
    changes.posed.clear();
    for (Entry& entry : entries_) {
        Remote& remote = *entry.remote;
        auto& pending = remote.pending_pose;
        // A pose due at 1000 is released from `now` = 1150 on.
        if (pending && pending->due && now - PLAYBACK_DELAY_MS >= *pending->due) {
            changes.posed.push_back({entry.id, std::move(pending->pose)});
            pending.reset();
        }

        const Motion motion = remote.track.sample(now);
        if (motion == remote.last_drawn) continue;
        remote.last_drawn = motion;
        entry.position = {motion.place.x, motion.place.z};
        changes.moved.push_back({entry.id, motion});
    }
}

void Remotes::find_near(Point point, double range_cm, std::vector<world::body::Nearby>& bodies) const {
    bodies.clear();
    for (const Entry& entry : entries_) {
        const double dx = entry.position.x - point.x;
        const double dy = entry.position.y - point.y;
        if (dx * dx + dy * dy < range_cm * range_cm && !entry.down) bodies.push_back({entry.id, entry.position});
    }
}

std::optional<Point> Remotes::position_of(EntityId id) const {
    const Entry* entry = entry_for(entries_, id);
    if (!entry) return std::nullopt;
    return entry->position;
}

}  // namespace ithmoor::client
