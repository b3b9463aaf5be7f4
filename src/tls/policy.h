#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

struct sockaddr;

// When a connection is encrypted, and which name the server must prove.

namespace ithmoor::tls {

/// Whether `IM_TLS` is, right now, "1", "on", "yes" or "true", whatever the case and the white space around it.
[[nodiscard]] bool forced_by_env();

/// Only a development server, on 127.0.0.0/8 or ::1, is reached without TLS, and only unless it is `forced`.
[[nodiscard]] bool needs_tls(const sockaddr& peer, bool forced);

/// The host of "host:port", without the brackets of an IPv6 literal.
[[nodiscard]] std::string_view host_of(std::string_view address);

/// What the server's certificate must be issued for.
struct ServerName {
    std::string text;
    bool is_ip = false;
};

/// Accepts an IP literal or a DNS name. This check matters: to OpenSSL an empty name matches every certificate, and
/// one with a leading dot every subdomain.
[[nodiscard]] Result<ServerName> server_name(std::string_view host);

}  // namespace ithmoor::tls
