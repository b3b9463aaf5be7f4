#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/listener.h"
#include "client/scene.h"
#include "client/script_dictionary.h"
#include "client/session_state.h"
#include "client/val.h"
#include "net/net.h"

namespace ithmoor::client {

/// The game as one player has it, in the scripts' units: metres in the plan of a storey, and radians.
///
/// One object runs any number of sessions, one after another, and never waits for the network. The floor frames belong
/// to the process, so only one should be in the world at a time. For one thread only.
class Session {
public:
    using NetStarter = std::function<net::Net(net::Config)>;

    /// On the real network and the system's clocks. The listener must outlive the session.
    explicit Session(Listener& listener);
    Session(Listener& listener, NetStarter start_net, TimeSources time);

    /// Signs in with the session that is saved in the file or, failing that or when `fresh`, as a new guest. An empty
    /// invite is none.
    void start(std::string url, std::string name, std::string session_file, bool fresh, std::string invite);

    /// Enters with a ticket from the account. An incomplete one is reported as `closed` and leaves no session at all.
    void start_ticket(std::string url, const ScriptDictionary& ticket, std::string locale);

    /// Lets go of the session at once and silently. What it had yet to send or deliver may be lost.
    void stop();

    /// To be called once a frame, with or without a session.
    void process();

    /// Queues the message, if there is one. It waits for the welcome; with no live session it is dropped.
    void send_msg(std::optional<protocol::ClientMsg> message) const;

    /// Does nothing without a map.
    void walk(const Stride& stride);

    /// False in the air and when not online.
    bool jump();

    /// "sit" or "crouch"; any other name means "stand". Does nothing when not online.
    void set_stance(std::string_view name);

    void set_heading(double radians);

    [[nodiscard]] bool is_online() const { return state_.online; }
    [[nodiscard]] const std::string& map_id() const { return state_.map_name; }
    [[nodiscard]] std::size_t entity_count() const { return state_.remotes.size(); }
    [[nodiscard]] std::uint64_t corrections_count() const { return state_.corrections; }
    [[nodiscard]] Val::Map net_stats() const;
    [[nodiscard]] Val::Map ping_stats() const;

    /// This machine's time until a server has told its own.
    [[nodiscard]] double server_unix_ms() const;
    /// The hour of the day in the world, in [0, 24).
    [[nodiscard]] double hour() const;

    [[nodiscard]] std::string_view stance() const;
    [[nodiscard]] double heading() const { return radians_of(state_.own.heading()); }
    [[nodiscard]] bool is_airborne() const { return !state_.own.body().grounded; }
    /// Metres a second, upward positive.
    [[nodiscard]] double vertical_speed() const { return state_.own.body().vz / CM_PER_METRE; }
    /// Its y is always 0; `feet` has the height.
    [[nodiscard]] ScenePoint position() const;
    [[nodiscard]] std::int32_t level() const;
    [[nodiscard]] ScenePoint feet() const;

    /// For a point of the player's storey. False without a map.
    [[nodiscard]] bool can_stand(double x, double z) const;

    /// The waypoints from the player to a point of their storey; empty when there is no route or no map.
    [[nodiscard]] std::vector<PlanVector> route_to(double x, double z) const;

private:
    void begin(net::Config config);

    Listener& listener_;
    NetStarter start_net_;
    SessionState state_;
};

}  // namespace ithmoor::client
