#pragma once

#include <cstdint>
#include <optional>

#include "client/crowd.h"
#include "client/heading.h"
#include "client/remotes.h"
#include "client/scene.h"
#include "protocol/client_msg.h"
#include "world/walk.h"

namespace ithmoor::client {

/// What the player asks of one frame.
struct Stride {
    PlanVector direction;  ///< Its length does not count. Next to zero or not finite, it means standing.
    bool run = false;
    bool backward = false;
    double dt = 0;  ///< Seconds; at most a tenth of one counts, and NaN is 0.
};

/// All that the server is told of where the character is.
struct Whereabouts {
    protocol::Pos pos;
    std::int32_t height = 0;
    Heading heading = 0;

    bool operator==(const Whereabouts&) const = default;
};

/// The player's own character. It moves at once, by the server's rules, tells the server afterwards and is put back
/// when the server disagrees. It keeps `map::MY_OFFSET` at its storey. Times are on the session's clock.
class LocalCharacter {
public:
    using Walk = world::walk::Walk;

    /// For a new session, whose clock begins again at 0.
    void restart();

    /// Puts the character into a new map: standing, rested and on the ground.
    void arrive(EntityId id, protocol::Pos pos, Heading heading, const Walk& map_walk);

    /// Takes the server's word for where the character is.
    void take_over(const Whereabouts& truth, const Walk* map_walk);

    /// Whether a placement only confirms the last stair hop. It is true at most once for each hop.
    [[nodiscard]] bool confirms_hop(protocol::Pos placement);

    /// Predicts one frame of walking and falling. Gives the entity that the character starts to pass through, if any.
    std::optional<EntityId> walk_step(const Stride& stride, const Walk& map_walk, const Remotes& remotes, double now);

    /// False in the air. A sitting character stands up for it.
    bool jump();

    /// The movement message, when one is due: twenty a second at most, and none that says nothing new.
    [[nodiscard]] std::optional<protocol::ClientMsg::Move> report_move(double now);

    /// At the far end of a flight, crosses to the next storey, as the server does on reading the move just reported.
    void hop_stairs(const Walk& map_walk);

    void set_heading(Heading heading) { own_heading_ = heading; }
    void set_stance(protocol::Stance stance) { stance_code_ = stance; }
    void set_stamina(std::uint8_t stamina) { crowd_.set_stamina(stamina); }
    void slow_until(double time) { slowed_until_ms_ = time; }

    [[nodiscard]] EntityId id() const { return own_id_; }
    [[nodiscard]] world::Point point() const { return point_; }
    [[nodiscard]] const world::elevation::Body& body() const { return body_; }
    [[nodiscard]] Heading heading() const { return own_heading_; }
    [[nodiscard]] protocol::Stance stance() const { return stance_code_; }

private:
    /// Goes where the server knows the character to be, so that there is nothing to report.
    void settle_at(const Whereabouts& known, const Walk* map_walk);

    [[nodiscard]] float pace_for(const Stride& stride, double now) const;
    [[nodiscard]] world::Point allowed_end(PlanVector direction, double distance, const Walk& map_walk) const;

    EntityId own_id_ = 0;
    world::Point point_;  ///< In the world, also on an upper storey.
    world::elevation::Body body_;
    Heading own_heading_ = 0;
    protocol::Stance stance_code_ = protocol::Stance::Stand;
    double slowed_until_ms_ = 0;
    Crowd crowd_;

    std::optional<Whereabouts> last_sent_;
    double last_move_ms_ = 0;
    std::uint32_t move_seq_ = 0;
    bool run_flag_ = false;  ///< Whether it has outrun a walk since the last report.
    std::optional<protocol::Pos> hop_marker_;
};

}  // namespace ithmoor::client
