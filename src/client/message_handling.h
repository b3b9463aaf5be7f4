#pragma once

#include "client/session_state.h"
#include "net/event.h"

namespace ithmoor::client {

/// The time between two keep-alives.
inline constexpr double PING_INTERVAL_MS = 5000;

/// Brings the state up to date with one event from the network thread, and tells the listener.
void on_event(const Turn& turn, const net::Event& event);

}  // namespace ithmoor::client
