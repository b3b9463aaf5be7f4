#include "client/frame_loop.h"

#include <cstddef>
#include <utility>

#include "base/numeric.h"
#include "client/drawn.h"
#include "client/message_handling.h"

namespace ithmoor::client {
namespace {

using world::walk::Walk;

/// Higher above the floor than this, an entity is shown jumping or falling.
constexpr double AIR_CLEARANCE_CM = 6;

/// Takes only what is queued already, or a server that talks faster than the scripts listen would hold the frame.
void drain_events(const Turn& turn) {
    auto& net = turn.state.net;
    for (std::size_t left = net ? net->pending_events() : 0; left > 0 && net && !turn.superseded(); --left) {
        if (const auto event = net->next_event()) on_event(turn, *event);
    }
}

bool is_in_air(const Place& place, const Walk* map_walk) {
    // No floor is below 0, so most entities need no look at the map.
    if (!map_walk || place.y <= AIR_CLEARANCE_CM) return false;
    const std::int32_t height = round_half_away<std::int32_t>(place.y);
    const std::int32_t floor = map_walk->floor_at(height, world::elevation::ledge_cm(true), {place.x, place.z});
    return place.y > floor + AIR_CLEARANCE_CM;
}

EntityView view_of(const Motion& motion, const Walk* map_walk) {
    const Place& place = motion.place;
    return {.pos = drawn({place.x, place.z}, place.y, map_walk),
            .heading = radians_of(place.heading),
            .moving = motion.moving,
            .air = is_in_air(place, map_walk)};
}

void play_back_remotes(const Turn& turn) {
    SessionState& state = turn.state;
    // Out of the state while the listener runs, since it could even begin another frame.
    Playback changes = std::move(state.spare_playback);
    state.remotes.play_back(turn.now, changes);
    for (const auto& [id, motion] : changes.moved) {
        if (!turn.superseded()) turn.listener.entity_moved(id, view_of(motion, state.map_walk.get()));
    }
    for (const auto& [id, pose] : changes.posed) {
        if (!turn.superseded()) turn.listener.entity_pose(id, pose);
    }
    state.spare_playback = std::move(changes);
}

void report_to_server(SessionState& state, double now) {
    if (now - state.last_ping_ms >= PING_INTERVAL_MS) {
        state.last_ping_ms = now;
        state.send(protocol::ClientMsg::Ping{now});
    }
    if (const auto move = state.own.report_move(now)) {
        state.send(*move);
        state.own.hop_stairs(*state.map_walk);
    }
}

}  // namespace

void run_frame(const Turn& turn) {
    drain_events(turn);
    if (!turn.superseded()) play_back_remotes(turn);
    if (!turn.superseded() && turn.state.online) report_to_server(turn.state, turn.now);
}

}  // namespace ithmoor::client
