#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/track.h"
#include "protocol/records.h"
#include "world/body.h"

namespace ithmoor::client {

using EntityId = std::uint32_t;

/// How often playback has run out of samples, and for how long at worst.
struct Stalls {
    std::uint64_t count = 0;
    double longest_ms = 0;
};

/// What has changed in one frame of playback, in rising order of id.
struct Playback {
    struct Moved {
        EntityId id = 0;
        Motion motion;
    };

    struct Posed {
        EntityId id = 0;
        std::string pose;
    };

    std::vector<Moved> moved;
    std::vector<Posed> posed;
};

/// The other entities in view. Times are on the session's clock, and a `stamp` is the time that a tick stands for.
/// What is said of an unknown id is ignored.
class Remotes {
public:
    /// Replaces the entity if it is here already.
    void enter(const protocol::EntitySnapshot& entity, double stamp);

    /// False for an unknown id.
    bool leave(EntityId id);

    void step(const protocol::EntityStep& step, double stamp, double now);

    /// A pose counts for collisions at once, but must not show before the movement that led to it. True when it is
    /// held back for `play_back`, in place of any older one; false when the caller should report it now.
    bool take_pose(EntityId id, const std::optional<std::string>& pose);

    /// Makes the poses taken since the previous tick due when playback reaches this one.
    void stamp_poses(double stamp);

    /// Overwrites `changes`, whose memory is reused.
    void play_back(double now, Playback& changes);

    /// Those who are not down and stand less than `range_cm` from the point. Overwrites `bodies`.
    void find_near(world::Point point, double range_cm, std::vector<world::body::Nearby>& bodies) const;

    [[nodiscard]] std::optional<world::Point> position_of(EntityId id) const;
    [[nodiscard]] std::size_t size() const { return entries_.size(); }

    /// Counted over the whole life of this object; `clear` leaves them.
    [[nodiscard]] Stalls stalls() const { return stalls_; }

    void clear() { entries_.clear(); }

private:
    struct PendingPose {
        std::string pose;
        std::optional<double> due;
    };

    struct Remote {
        protocol::Pos base;  ///< The newest position, to which the next step adds.
        std::optional<PendingPose> pending_pose;
        std::optional<Motion> last_drawn;
        Track track;
    };

    /// All that a search or a collision test reads, kept apart from the bulky track so that both stay in the cache.
    struct Entry {
        EntityId id = 0;
        bool down = false;
        world::Point position;  ///< Where it was last drawn; its `base` until then.
        std::unique_ptr<Remote> remote;
    };

    std::vector<Entry> entries_;  ///< In rising order of id.
    Stalls stalls_;
};

}  // namespace ithmoor::client
