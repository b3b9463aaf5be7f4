#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "base/channel.h"
#include "net/config.h"
#include "net/event.h"
#include "net/options.h"
#include "protocol/client_msg.h"

namespace ithmoor::net {

/// The engine thread's handle on one session. Nothing here waits, the destructor included: it tells the network thread
/// to close, which that does as soon as it has entered the world.
class Net {
public:
    /// Starts the thread that signs in, enters the world and relays messages. Throws if the system has no thread to
    /// give; every other failure arrives as `Event::Closed`.
    [[nodiscard]] static Net start(Config config, Options options = {});

    /// A handle on whatever holds the other ends of the two channels.
    Net(Sender<protocol::ClientMsg> commands, Receiver<Event> events)
        : events_(std::move(events)), commands_(std::move(commands)) {}

    /// Queues a message, which waits for the welcome if need be. False, and it is dropped, once the thread has ended.
    bool send(protocol::ClientMsg message) const;

    /// The oldest event that has not been taken yet.
    [[nodiscard]] std::optional<Event> next_event();

    [[nodiscard]] std::size_t pending_events() const { return events_.pending(); }

private:
    Receiver<Event> events_;
    Sender<protocol::ClientMsg> commands_;
};

}  // namespace ithmoor::net
