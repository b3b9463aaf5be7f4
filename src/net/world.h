#pragma once

#include <string>

#include "base/channel.h"
#include "net/connection.h"
#include "net/event.h"
#include "protocol/client_msg.h"
#include "protocol/login.h"

// The connection to the world server, from its first frame to its last.

namespace ithmoor::net {

/// Presents the ticket to the server that it names, waits for the welcome and reports it.
[[nodiscard]] Result<Conn> enter_world(const protocol::WorldTicket& ticket, const std::string& locale,
                                       const Sender<Event>& events, const Options& options);

/// Passes messages both ways. Succeeds once the sender of `commands` is gone; what it had still queued is dropped.
[[nodiscard]] Result<> relay(Conn& conn, Receiver<protocol::ClientMsg>& commands, const Sender<Event>& events);

}  // namespace ithmoor::net
