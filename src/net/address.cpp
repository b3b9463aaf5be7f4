/*
 * Checks server addresses and turns them into socket addresses. `login_address` works on the text
 * alone and appends the default port where `port_of` finds none; `resolve` needs an address that
 * already has its port and asks the system through `look_up`. Failures come back in the `Result`.
 */
#include "net/address.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>

#include <netdb.h>

#include "base/text.h"
#include "net/descriptor.h"
#include "tls/policy.h"

namespace ithmoor::net {
namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

/// The number after the last colon. Not left to the resolver, which takes 70000 as 4464.
std::optional<std::uint16_t> port_of(std::string_view address) {
    const std::size_t colon = address.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view digits = address.substr(colon + 1);
    // `std::from_chars` accepts no plus sign, so one is taken off here.
    if (digits.starts_with('+')) digits.remove_prefix(1);

    std::uint16_t port = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, port);
    // An empty text and 70000 fail with an error; "80x" parses as 80 but stops short of the end.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return port;
}

Result<AddressList> look_up(std::string_view address) {
    const std::optional<std::uint16_t> port = port_of(address);
    if (!port) return fail("no valid port");
    const std::string host(tls::host_of(address));
    // `c_str` below would end at the NUL, and a different host would be looked up.
    if (host.find('\0') != std::string::npos) return fail("the host contains a NUL byte");

    addrinfo hints{};
    hints.ai_flags = AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int error = getaddrinfo(host.c_str(), std::to_string(*port).c_str(), &hints, &found);
    // With this code the actual cause is in `errno`.
    if (error == EAI_SYSTEM) return os_error(errno);
    if (error != 0) return fail("{}", gai_strerror(error));
    return AddressList(found, freeaddrinfo);
}

}  // namespace

Result<std::string> login_address(std::string_view text) {
    const std::string_view address = trim(text);
    if (address.empty() || address.find('/') != std::string_view::npos) {
        return fail("not a server address (host or host:port): {}", quoted_form(address));
    }
    return port_of(address) ? std::string(address) : fmt::format("{}:{}", address, DEFAULT_PORT);
}

Result<Endpoint> resolve(std::string_view address) {
    const auto found = look_up(address);
    if (!found) return fail("bad server address {}: {}", address, found.error());
    const addrinfo* first = found->get();
    if (first == nullptr) return fail("no address for {}", address);

    Endpoint endpoint{.size = first->ai_addrlen};
    // Copied, because the resolver's list is freed with `found` on return.
    std::memcpy(&endpoint.storage, first->ai_addr, first->ai_addrlen);
    return endpoint;
}

}  // namespace ithmoor::net
