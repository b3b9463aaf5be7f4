#pragma once

#include <string>
#include <string_view>

#include "net/options.h"
#include "protocol/login.h"

// One request and one reply, on a connection of their own. Both calls wait, so they are for worker threads only.

namespace ithmoor::net {

/// The server's reply, whatever it is. `timeout` is how long it may stay silent; zero means the usual time.
[[nodiscard]] Result<protocol::LoginReply> exchange(std::string_view address, const protocol::LoginRequest& request,
                                                    Duration timeout, const Options& options = {});

struct LoginFailureCases {
    /// The server answered, and said no.
    struct Refused {
        protocol::ErrorCode code{};
    };

    struct Error {
        std::string text;
    };

    using Any = protocol::OneOf<Refused, Error>;
};

struct LoginFailure : LoginFailureCases, LoginFailureCases::Any {
    using Any::Any;

    [[nodiscard]] bool is_refusal(protocol::ErrorCode code) const;

    /// What the player is told.
    [[nodiscard]] std::string text() const;
};

/// An exchange whose reply has to be a ticket.
[[nodiscard]] Result<protocol::WorldTicket, LoginFailure> log_in(std::string_view address,
                                                                 const protocol::LoginRequest& request,
                                                                 const Options& options = {});

/// What the player is told of a refusal.
[[nodiscard]] std::string server_error_text(protocol::ErrorCode code);

}  // namespace ithmoor::net
