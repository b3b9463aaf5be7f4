#pragma once

#include <chrono>
#include <functional>

#include "tls/client_config.h"

namespace ithmoor::net {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::milliseconds;

struct Timeouts {
    Duration connect = std::chrono::seconds(10);
    Duration read = std::chrono::seconds(10);   ///< The longest silence while an answer is due.
    Duration write = std::chrono::seconds(10);  ///< For all of one write.
};

/// How connections are made. The game always takes the defaults; tests bring less patience and their own authority.
struct Options {
    Timeouts timeouts;
    std::function<Result<tls::ClientConfig>()> client_config = tls::embedded_client_config;
};

}  // namespace ithmoor::net
