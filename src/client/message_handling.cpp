/*
 * Applies what arrives from the network to the session and tells the listener. `on_event` sorts
 * the connection's events; a server message goes out as a script event first and then to the
 * `handle` overload for its type. The listener may stop or replace the session from inside a call,
 * so code that goes on after one checks `superseded()`, and the handlers that call it just once
 * change the state beforehand.
 */
#include "client/message_handling.h"

#include <algorithm>
#include <memory>
#include <variant>

#include "base/overloaded.h"
#include "client/drawn.h"
#include "client/events.h"
#include "client/floor_frames.h"
#include "net/login.h"

namespace ithmoor::client {
namespace {

using protocol::ServerMsg;
using protocol::Stance;

constexpr double FIRST_PING_AFTER_MS = 1000;

double rtt_ms(const ServerMsg::Pong& pong, double now) { return std::max(0.0, now - pong.stamp); }

Stance stance_in(const std::optional<std::string>& pose) {
    if (pose == "crouch") return Stance::Crouch;
    if (pose == "sit_ground") return Stance::Sit;
    return Stance::Stand;
}

void take_over(const Turn& turn, const Whereabouts& truth) {
    // Ahead of the listener, so that one which asks the session for the character gets the
    // corrected place.
    turn.state.own.take_over(truth, turn.state.map_walk.get());
    turn.listener.corrected(map::ground(truth.pos), radians_of(truth.heading));
}

void handle(const Turn& turn, const ServerMsg::Welcome& welcome) {
    SessionState& state = turn.state;
    if (!state.net) return;  // Stopped on hearing of this very message.

    // First, or the time that it takes to build the map would count as the server being behind.
    state.server_clock.observe(welcome.server_time_ms, 0, state.clock.wall_ms());

    // Has to come before `arrive`: this resets `map::MY_OFFSET`, which `arrive` then sets for the
    // storey at `welcome.pos`. The other way round, a player who starts upstairs would lose the
    // offset.
    map::set_frames(welcome.map);
    state.map_name = welcome.map.name;
    state.map_walk = std::make_unique<world::walk::Walk>(welcome.map);
    state.own.arrive(welcome.you, welcome.pos, welcome.heading, *state.map_walk);
    state.remotes.clear();

    state.tick_clock = {};
    state.round_trips = {};
    // Backdated so that the first ping falls due `FIRST_PING_AFTER_MS` from now: with `turn.now`
    // at 400, that is at 1400.
    state.last_ping_ms = turn.now - (PING_INTERVAL_MS - FIRST_PING_AFTER_MS);
    state.online = true;
    turn.listener.welcomed(welcome);
}

void handle(const Turn& turn, const ServerMsg::Tick& tick) {
    SessionState& state = turn.state;
    const double stamp = state.tick_clock.stamp(tick.tick, turn.now);
    state.remotes.stamp_poses(stamp);

    for (const protocol::EntitySnapshot& entity : tick.entered) {
        // The player's own character is predicted in `own`, so it must not also be played back as
        // a remote.
        if (entity.id == state.own.id()) continue;
        state.remotes.enter(entity, stamp);
        turn.listener.entity_entered(entity, drawn(world::point_of(entity.pos), entity.y, state.map_walk.get()));
        if (turn.superseded()) return;
    }
    for (const EntityId id : tick.left) {
        if (state.remotes.leave(id)) turn.listener.entity_left(id);
        if (turn.superseded()) return;
    }
    // Comes last, so that an entity that entered in this tick has been added before its step is
    // taken.
    for (const protocol::EntityStep& step : tick.steps) state.remotes.step(step, stamp, turn.now);
}

void handle(const Turn& turn, const ServerMsg::Correction& correction) {
    ++turn.state.corrections;
    take_over(turn, {.pos = correction.pos, .height = correction.y, .heading = turn.state.own.heading()});
}

void handle(const Turn& turn, const ServerMsg::Placement& placement) {
    // The character has made this hop already and may have walked on since; applying the placement
    // would pull it back to the landing, at height 0.
    if (turn.state.own.confirms_hop(placement.pos)) return;
    take_over(turn, {.pos = placement.pos, .height = 0, .heading = placement.heading});
}

void handle(const Turn& turn, const ServerMsg::Pong& pong) {
    turn.state.server_clock.observe(pong.server_time_ms, rtt_ms(pong, turn.now), turn.state.clock.wall_ms());
}

void handle(const Turn& turn, const ServerMsg::Pose& message) {
    if (message.id == turn.state.own.id()) turn.state.own.set_stance(stance_in(message.pose));
    const bool held_back = turn.state.remotes.take_pose(message.id, message.pose);
    // A pose that is held back reaches the listener later, through `play_back_remotes`; telling it
    // here as well would show it too early.
    if (!held_back) turn.listener.entity_pose(message.id, message.pose.value_or(""));
}

void handle(const Turn& turn, const ServerMsg::Door& message) {
    if (turn.state.map_walk) turn.state.map_walk->set_door_open(message.door, message.open);
}

void handle(const Turn& turn, const ServerMsg::Error& error) {
    turn.listener.status(net::server_error_text(error.code));
}

void handle(const Turn& turn, const ServerMsg::Vitals& vitals) { turn.state.own.set_stamina(vitals.stamina); }
// The message gives a duration: 800 ms arriving at 5000 slows the character until 5800. A later
// message replaces that time, even with an earlier one.
void handle(const Turn& turn, const ServerMsg::Slowed& slowed) { turn.state.own.slow_until(turn.now + slowed.ms); }
void handle(const Turn& turn, const ServerMsg::Chat& chat) { turn.listener.chat_line(chat); }
void handle(const Turn& turn, const ServerMsg::Look& change) { turn.listener.entity_look(change.id, change.look); }
void handle(const Turn& turn, const ServerMsg::Condition& condition) { turn.listener.entity_condition(condition); }
void handle(const Turn& turn, const ServerMsg::Creature& who) { turn.listener.creature_act(who.id, who.act); }

/// Every other message is only for the scripts, which have had its event.
void handle(const Turn& /*turn*/, const auto& /*message*/) {}

void emit_event(const Turn& turn, const ServerMsg& message) {
    const auto* pong = message.as<ServerMsg::Pong>();
    const auto event = pong ? bridge::pong_event(*pong, rtt_ms(*pong, turn.now)) : bridge::event(message);
    if (event) turn.listener.server_event(*event);
}

void on_message(const Turn& turn, const ServerMsg& message) {
    emit_event(turn, message);
    if (turn.superseded()) return;
    std::visit([&](const auto& one) { handle(turn, one); }, message);
}

}  // namespace

void on_event(const Turn& turn, const net::Event& event) {
    std::visit(Overloaded{
                   [&](const net::Event::Status& status) { turn.listener.status(status.text); },
                   [&](const net::Event::Message& arrived) { on_message(turn, arrived.message); },
                   [&](const net::Event::Rtt& rtt) { turn.state.round_trips.add(rtt.ms); },
                   [&](const net::Event::Closed& closed) {
                       // Cleared before the call, since the listener may start another session at
                       // once, and a write after it could mark that one offline.
                       turn.state.online = false;
                       turn.listener.closed(closed.reason);
                   },
               },
               event);
}

}  // namespace ithmoor::client
