#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/options.h"
#include "protocol/login.h"

// One request and one reply, on a connection of their own. Both calls wait, so they are for worker threads only.

namespace ithmoor::net {

/// The server's reply, whatever it is. `timeout` is how long it may stay silent; zero means the usual time.
[[nodiscard]] Result<protocol::LoginReply> exchange(std::string_view address, const protocol::LoginRequest& request,
                                                    Duration timeout, const Options& options = {});

struct LoginFailure {
    std::string text;
    std::optional<protocol::ErrorCode> refusal;  ///< Set when the server answered, and said no.
};

/// An exchange whose reply has to be a ticket.
[[nodiscard]] Result<protocol::WorldTicket, LoginFailure> log_in(std::string_view address,
                                                                 const protocol::LoginRequest& request,
                                                                 const Options& options = {});

/// What the player is told of a refusal.
[[nodiscard]] std::string server_error_text(protocol::ErrorCode code);

}  // namespace ithmoor::net
