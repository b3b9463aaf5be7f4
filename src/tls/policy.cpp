/*
 * Decides whether a connection needs TLS and reduces an address to the name that the certificate
 * must prove. `host_of` cuts the host out, and `server_name` sorts it into IP literal or DNS name.
 */
#include "tls/policy.h"

#include <algorithm>
#include <cstdlib>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "base/text.h"

namespace ithmoor::tls {
namespace {

// The limits of DNS itself for a name in text form and for one label.
constexpr std::size_t MAX_NAME_BYTES = 253;
constexpr std::size_t MAX_LABEL_BYTES = 63;

bool is_loopback(const sockaddr& peer) {
    if (peer.sa_family == AF_INET) {
        return ntohl(reinterpret_cast<const sockaddr_in&>(peer).sin_addr.s_addr) >> 24 == IN_LOOPBACKNET;
    }
    return peer.sa_family == AF_INET6 && IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr);
}

bool is_ip_literal(const std::string& host) {
    // `c_str()` would end at the NUL, and only the part before it would be judged.
    if (host.find('\0') != std::string::npos) return false;
    in6_addr parsed{};
    return inet_pton(AF_INET, host.c_str(), &parsed) == 1 || inet_pton(AF_INET6, host.c_str(), &parsed) == 1;
}

bool is_label(std::string_view label) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    };
    return !label.empty() && label.size() <= MAX_LABEL_BYTES && std::all_of(label.begin(), label.end(), allowed);
}

bool is_dns_name(std::string_view name) {
    if (name.size() > MAX_NAME_BYTES) return false;
    // "a..b" leaves an empty label after the first dot and is refused.
    for (std::size_t dot = name.find('.'); dot != std::string_view::npos; dot = name.find('.')) {
        if (!is_label(name.substr(0, dot))) return false;
        name.remove_prefix(dot + 1);
    }
    return is_label(name);
}

}  // namespace

bool forced_by_env() {
    const char* value = std::getenv("IM_TLS");
    if (value == nullptr) return false;
    const std::string word = ascii_lower(trim(value));
    return word == "1" || word == "on" || word == "yes" || word == "true";
}

bool needs_tls(const sockaddr& peer, bool forced) { return forced || !is_loopback(peer); }

std::string_view host_of(std::string_view address) {
    // The last colon starts the port: "[::1]:7000" gives "[::1]", then "::1". A bare IPv6 literal
    // would lose its last group.
    const std::string_view host = address.substr(0, address.rfind(':'));
    return host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
}

Result<ServerName> server_name(std::string_view host) {
    std::string name(host);
    if (is_ip_literal(name)) return ServerName{.text = name, .is_ip = true};
    // Drops the root's dot, once; "." becomes empty and is then refused.
    if (name.ends_with('.')) name.pop_back();
    if (!is_dns_name(name)) return fail("{} is not a valid server name: invalid DNS name", quoted_form(host));
    return ServerName{.text = name};
}

}  // namespace ithmoor::tls
