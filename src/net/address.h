#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <sys/socket.h>

#include "base/result.h"

namespace ithmoor::net {

inline constexpr std::uint16_t DEFAULT_PORT = 2599;

/// Checks a script's "host" or "host:port" and gives it trimmed, with a port. Asks no resolver, so it never waits.
[[nodiscard]] Result<std::string> login_address(std::string_view text);

/// An IP address and a port.
struct Endpoint {
    sockaddr_storage storage{};
    socklen_t size = 0;

    [[nodiscard]] const sockaddr& address() const { return reinterpret_cast<const sockaddr&>(storage); }
};

/// The first endpoint that "host:port" stands for. Waits for the system's resolver.
[[nodiscard]] Result<Endpoint> resolve(std::string_view address);

}  // namespace ithmoor::net
