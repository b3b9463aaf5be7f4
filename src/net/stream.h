#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "net/socket.h"
#include "tls/session.h"

namespace ithmoor::net {

inline constexpr std::size_t MAX_READ_BYTES = 16'384;

/// The bytes of one connection: plain, or through TLS once `secure` has been called. Destroying it closes the socket
/// without a word.
class Stream {
public:
    explicit Stream(Socket socket) : socket_(std::move(socket)) {}

    /// Runs the session's handshake. The error reads "tls:<class>:<cause>".
    [[nodiscard]] Result<> secure(tls::Session session, const Timeouts& timeouts);

    /// Gives none only when nothing decrypted is left either, so it is then safe to wait on the socket. A TLS stream
    /// ends alike with and without a close notification.
    [[nodiscard]] ReadResult read(std::span<std::uint8_t> buffer, Duration timeout);

    /// Fills the buffer; false when the stream ends, fails or falls silent first.
    [[nodiscard]] bool read_exactly(std::span<std::uint8_t> buffer, Duration timeout);

    [[nodiscard]] Result<> write_all(std::span<const std::uint8_t> bytes, Duration timeout);

    /// The orderly end: tries once to send a TLS close notification, and shuts the socket down.
    void close();

    [[nodiscard]] const Socket& socket() const { return socket_; }

    /// Null on a plain stream.
    [[nodiscard]] const tls::Session* session() const { return session_ ? &*session_ : nullptr; }

private:
    Socket socket_;
    std::optional<tls::Session> session_;
};

}  // namespace ithmoor::net
