#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "client/clocks.h"
#include "client/listener.h"
#include "client/local_character.h"
#include "client/remotes.h"
#include "client/round_trips.h"
#include "net/net.h"
#include "world/walk.h"

namespace ithmoor::client {

/// All that a client knows. It outlives each session: the last picture of the world stays until the next start, and
/// the player's own character until the next welcome.
struct SessionState {
    LocalClock clock;
    ServerClock server_clock;
    TickClock tick_clock;

    std::optional<net::Net> net;  ///< Kept after the server has closed it, until a stop or a start.
    bool online = false;          ///< From the welcome until the session ends.
    std::uint64_t starts = 0;
    double last_ping_ms = 0;
    RoundTrips round_trips;
    std::uint64_t corrections = 0;

    std::string map_name;
    std::unique_ptr<world::walk::Walk> map_walk;
    LocalCharacter own;
    Remotes remotes;
    Playback spare_playback;  ///< Kept only for its memory.

    /// Without a live session the message is dropped.
    void send(protocol::ClientMsg message) const {
        if (net) net->send(std::move(message));
    }
};

/// One turn of the frame loop.
///
/// The listener may do anything to the state, so nothing points into it across a call to the listener, and whoever has
/// more to do after such a call first asks whether the turn is `superseded`.
struct Turn {
    SessionState& state;
    Listener& listener;
    const double now = state.clock.now();  ///< One reading serves the whole turn.
    const std::uint64_t starts = state.starts;

    /// Whether another session has started, to which neither the message at hand nor `now` applies.
    [[nodiscard]] bool superseded() const { return state.starts != starts; }
};

}  // namespace ithmoor::client
