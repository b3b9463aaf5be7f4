/*
 * Turns the scripts' calls, in metres and radians, into changes of the session state and messages
 * to the server. Both ways of starting first stop the old session and then pass through `begin`,
 * which opens the network and resets what belongs to one session. After that `process` runs the
 * frame loop once a frame on the same state. Queries convert world centimetres back to the plan of
 * a storey, and those that need a map give an empty or false answer until there is one.
 */
#include "client/session.h"

#include <array>
#include <utility>

#include "base/numeric.h"
#include "base/text.h"
#include "client/drawn.h"
#include "client/floor_frames.h"
#include "client/frame_loop.h"
#include "client/ticket.h"
#include "world/clock.h"
#include "world/nav/grid.h"

namespace ithmoor::client {
namespace {

using protocol::Pos;
using protocol::Stance;
using world::walk::sent_pos;

// Indexed by the enum's value, so the names must stand in the order of `Stance`.
constexpr std::array<std::string_view, enum_count<Stance>> STANCE_NAMES{"stand", "sit", "crouch"};

Stance stance_named(std::string_view name) {
    for (const Stance stance : enum_values<Stance>) {
        if (STANCE_NAMES[index_of(stance)] == name) return stance;
    }
    return Stance::Stand;
}

/// Rounds as the player's own position is rounded, where a command's point rounds away from zero.
Pos world_pos(double x, double z) { return map::on_my_floor(sent_pos({x * CM_PER_METRE, z * CM_PER_METRE})); }

}  // namespace

Session::Session(Listener& listener)
    : Session(listener, [](net::Config config) { return net::Net::start(std::move(config)); }, {}) {}

Session::Session(Listener& listener, NetStarter start_net, TimeSources time)
    : listener_(listener), start_net_(std::move(start_net)), state_{.clock = LocalClock(std::move(time))} {}

void Session::start(std::string url, std::string name, std::string session_file, bool fresh, std::string invite) {
    // The old network must go first: `begin` calls the starter before `emplace` replaces what is
    // held, so the two would otherwise overlap.
    stop();
    begin({.server = std::move(url),
           .name = std::move(name),
           .session_file = std::move(session_file),
           .locale = "en",
           .invite = unless_empty(std::move(invite)),
           .fresh = fresh});
}

void Session::start_ticket(std::string url, const ScriptDictionary& ticket, std::string locale) {
    stop();
    if (auto complete = account::ticket_from_dict(ticket)) {
        begin({.server = std::move(url), .locale = std::move(locale), .ticket = std::move(complete)});
    } else {
        // The old session has already been stopped, so a refused ticket does not leave the player
        // in it.
        listener_.closed("the ticket is incomplete");
    }
}

void Session::begin(net::Config config) {
    state_.net.emplace(start_net_(std::move(config)));
    // Marks a turn still under way as superseded, in case a listener started this session from
    // within it.
    ++state_.starts;
    state_.clock.restart();
    state_.tick_clock = {};
    // Until another map is set, `walk` does nothing and `route_to` finds nothing.
    state_.map_walk.reset();
    state_.remotes.clear();
    state_.own.restart();
}

// Leaves `starts` alone, so a stop by itself does not supersede a turn.
void Session::stop() {
    state_.net.reset();
    state_.online = false;
}

// Building the Turn here reads the clock and `starts` once for the whole frame.
void Session::process() { run_frame({state_, listener_}); }

void Session::send_msg(std::optional<protocol::ClientMsg> message) const {
    if (message) state_.send(*std::move(message));
}

void Session::walk(const Stride& stride) {
    if (!state_.map_walk) return;
    const auto passed = state_.own.walk_step(stride, *state_.map_walk, state_.remotes, state_.clock.now());
    // Comes last because the listener may start another session, which destroys the map just
    // walked on.
    if (passed) listener_.passed(*passed);
}

bool Session::jump() { return state_.online && state_.own.jump(); }

void Session::set_stance(std::string_view name) {
    const Stance stance = stance_named(name);
    // An unknown name has become `Stand` by now, so it makes a sitting player stand up, while
    // repeating the present stance sends nothing.
    if (!state_.online || stance == state_.own.stance()) return;
    state_.own.set_stance(stance);
    state_.send(protocol::ClientMsg::Stance{stance});
}

void Session::set_heading(double radians) { state_.own.set_heading(heading_of(radians)); }

Val::Map Session::net_stats() const {
    const Stalls stalls = state_.remotes.stalls();
    return {{"stalls", stalls.count},
            {"stall_max_ms", stalls.longest_ms},
            {"clock_offset_ms", state_.tick_clock.offset_ms()}};
}

Val::Map Session::ping_stats() const {
    const RoundTrips& trips = state_.round_trips;
    const Stalls stalls = state_.remotes.stalls();
    return {{"online", state_.online},      {"samples", trips.count()},         {"rtt_ms", trips.newest_ms()},
            {"avg_ms", trips.average_ms()}, {"worst_ms", trips.worst_ms()},     {"jitter_ms", trips.jitter_ms()},
            {"stalls", stalls.count},       {"stall_max_ms", stalls.longest_ms}};
}

// The offset is added to wall time, not to the session clock, which restarts with each session.
double Session::server_unix_ms() const { return state_.clock.wall_ms() + state_.server_clock.offset_ms(); }

double Session::hour() const {
    return static_cast<double>(world::clock::hour_at(round_toward_zero<std::uint64_t>(server_unix_ms())));
}

std::string_view Session::stance() const { return STANCE_NAMES[index_of(state_.own.stance())]; }

ScenePoint Session::position() const {
    const world::Point point = state_.own.point();
    const Pos pos = sent_pos(point);
    const map::PlanPos plan = map::plan_of(pos);
    // Only whole centimetres can be mapped to the plan, so the fraction lost in rounding is added
    // back to keep movement smooth. If 1234.4 rounds to 1234 and maps to 234, the result is 2.344
    // m.
    return {.x = static_cast<float>((point.x - pos.x + plan.x) / CM_PER_METRE),
            .z = static_cast<float>((point.y - pos.y + plan.y) / CM_PER_METRE)};
}

std::int32_t Session::level() const { return map::plan_of(sent_pos(state_.own.point())).level; }

ScenePoint Session::feet() const { return drawn(state_.own.point(), state_.own.body().z, state_.map_walk.get()); }

bool Session::can_stand(double x, double z) const {
    return state_.map_walk && state_.map_walk->can_stand(world::point_of(world_pos(x, z)));
}

std::vector<PlanVector> Session::route_to(double x, double z) const {
    if (!state_.map_walk) return {};
    // The grid is built afresh for each call, from the map of that moment.
    const world::nav::NavGrid grid(state_.map_walk->map());
    const auto path = grid.find_path(sent_pos(state_.own.point()), world_pos(x, z));
    if (!path) return {};

    std::vector<PlanVector> route;
    for (const Pos waypoint : *path) {
        // The path is in world positions, so each waypoint goes back to the scene's metres,
        // without its height.
        const ScenePoint point = map::ground(waypoint);
        route.push_back({point.x, point.z});
    }
    return route;
}

}  // namespace ithmoor::client
