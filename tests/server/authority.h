#pragma once

#include <memory>
#include <string>

struct ssl_ctx_st;

namespace ithmoor::server {

/// What a TLS server shows and speaks. The defaults are what a client on loopback accepts.
struct Identity {
    std::string common_name = "server";
    std::string alternative_names = "IP:127.0.0.1,DNS:localhost";  ///< Empty leaves the extension out.
    int valid_from_day = -1;                                       ///< Counted from today.
    int valid_until_day = 1;
    bool only_tls_1_2 = false;
};

using TlsContext = std::shared_ptr<ssl_ctx_st>;

/// A throw-away certificate authority, whose key never leaves memory.
class Authority {
public:
    Authority();

    /// Its certificate, for a client to trust.
    [[nodiscard]] std::string pem() const;

    /// The settings of a server whose certificate this authority has signed.
    [[nodiscard]] TlsContext issue(const Identity& identity = {}) const;

private:
    struct Keys;
    std::shared_ptr<const Keys> keys_;
};

}  // namespace ithmoor::server
