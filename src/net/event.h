#pragma once

#include <string>

#include "protocol/schema.h"
#include "protocol/server_msg.h"

namespace ithmoor::net {

struct EventCases {
    /// Progress, to show to the player.
    struct Status {
        std::string text;
    };

    struct Message {
        protocol::ServerMsg message;
    };

    /// The round trip of a ping. Its pong follows as a `Message`.
    struct Rtt {
        double ms = 0;
    };

    /// Always the last event, and the only one of its kind.
    struct Closed {
        std::string reason;  ///< An error text, or "closed" after an orderly end.
    };

    using Any = protocol::OneOf<Status, Message, Rtt, Closed>;
};

/// What the network thread reports.
struct Event : EventCases, EventCases::Any {
    using Any::Any;
};

}  // namespace ithmoor::net
