#pragma once

#include <optional>
#include <string>

#include "protocol/login.h"

namespace ithmoor::net {

/// Who plays in a session, and where.
struct Config {
    std::string server;        ///< The login server as the script gave it: host or host:port.
    std::string name;          ///< For a new guest; empty has one made up.
    std::string session_file;  ///< Where a guest's token is kept between runs.
    std::string locale;
    std::optional<std::string> invite;
    std::optional<protocol::WorldTicket> ticket;  ///< Goes straight to the world.
    bool fresh = false;                           ///< Signs up a new guest even though one is saved.
};

}  // namespace ithmoor::net
