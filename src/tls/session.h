#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "tls/client_config.h"
#include "tls/policy.h"

struct ssl_st;

namespace ithmoor::tls {

/// Why a handshake failed.
enum class Failure : std::uint8_t {
    Verify,     ///< The certificate was rejected, for anything but its dates.
    Expired,    ///< The certificate has expired or is not valid yet.
    Handshake,  ///< Anything else.
};

/// The word that stands for the failure in an error text.
[[nodiscard]] std::string_view code(Failure failure);

/// One end of a TLS connection, as a filter between plain bytes and records. It never touches a socket: the caller
/// `feed`s it what arrived and sends what `take_records` gives. So it cannot block, and cannot raise SIGPIPE.
class Session {
public:
    [[nodiscard]] static Result<Session> client(ClientConfig config, const ServerName& server);

    /// The other end, which only the test server plays.
    [[nodiscard]] static Result<Session> server(std::shared_ptr<ssl_ctx_st> context);

    void feed(std::span<const std::uint8_t> records);
    [[nodiscard]] std::vector<std::uint8_t> take_records();

    /// Goes as far as the records fed so far allow; true once the handshake is complete.
    [[nodiscard]] Result<bool> advance_handshake();

    /// The class of the failure that ended the handshake, be it this session's own or the socket's.
    [[nodiscard]] Failure classify() const;

    /// How many plain bytes were put into `buffer`: 0 after the peer's close notification, none until more is fed.
    [[nodiscard]] Result<std::optional<std::size_t>> read(std::span<std::uint8_t> buffer);

    [[nodiscard]] Result<> write(std::span<const std::uint8_t> bytes);

    void notify_close();
    [[nodiscard]] bool peer_notified_close() const;

private:
    struct Free {
        void operator()(ssl_st* ssl) const;
    };

    Session() = default;
    static Result<Session> over_memory(std::shared_ptr<ssl_ctx_st> context);

    std::shared_ptr<ssl_ctx_st> context_;
    std::unique_ptr<ssl_st, Free> ssl_;
};

}  // namespace ithmoor::tls
