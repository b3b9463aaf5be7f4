#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "net/connection.h"
#include "protocol/client_msg.h"
#include "protocol/login.h"
#include "protocol/server_msg.h"
#include "server/authority.h"

namespace ithmoor::server {

/// How long a script waits for what the client is bound to do. Only a failing test waits this long.
inline constexpr net::Duration PATIENCE = std::chrono::seconds(30);

/// The result's value. A failure is thrown, which ends the script.
template <class T>
T must(Result<T> result) {
    if (!result) throw std::runtime_error("test server: " + result.error());
    if constexpr (!std::is_void_v<T>) return std::move(*result);
}

/// The messages as frames, back to back.
template <class... Messages>
[[nodiscard]] protocol::Bytes frames(const Messages&... messages) {
    protocol::Bytes bytes;
    (protocol::frame::append(messages, bytes), ...);
    return bytes;
}

/// Any bytes as the body of one frame.
[[nodiscard]] protocol::Bytes raw_frame(const protocol::Bytes& body);

/// The server's end of one connection. It acts only when called: left alone, it neither reads nor answers. Whatever
/// goes wrong throws `std::runtime_error`. Destroying it closes the socket without a TLS close notification.
class Peer {
public:
    explicit Peer(net::Socket socket);

    /// Runs the TLS handshake, which a client may well refuse.
    [[nodiscard]] Result<> secure(TlsContext context);

    /// Reads and checks the client's protocol handshake.
    void receive_handshake();

    /// Sends a `ServerMsg` or a `LoginReply` for each argument, all in one write.
    template <class... Messages>
    void send(const Messages&... messages) {
        send_bytes(frames(messages...));
    }

    void send_bytes(protocol::ByteView bytes);

    /// Sends a few bytes at a time, with pauses that make them arrive apart.
    void trickle(protocol::ByteView bytes, std::size_t piece_size = 1);

    /// The next `ClientMsg`, `LoginRequest` or `WorldEnter`.
    template <class Message = protocol::ClientMsg>
    [[nodiscard]] Message receive() {
        return must(conn().expect<Message>("waiting for a message"));
    }

    /// The body of the next frame, valid until more is received.
    [[nodiscard]] protocol::ByteView receive_body();

    /// The next `ClientMsg`, if one arrives within `wait`.
    [[nodiscard]] std::optional<protocol::ClientMsg> try_receive(net::Duration wait = {});

    /// Passes over other messages, such as moves and pings, up to the next of one kind: `await<ClientMsg::Chat>()`.
    template <class Case>
    Case await() {
        for (;;) {
            if (const protocol::ClientMsg message = receive(); message.is<Case>()) return *message.as<Case>();
        }
    }

    /// Waits until the client has sent something, and leaves it unread.
    void await_bytes();

    /// Discards what the client still sends, until it hangs up. True if it did so with a TLS close notification.
    bool await_close();

    /// Ends the connection in good order, with a close notification under TLS.
    void close();

    /// Ends the stream without a close notification.
    void hang_up();

    /// Ends the connection with a TCP reset.
    void reset();

private:
    net::Conn& conn() { return conn_.value(); }

    std::optional<net::Conn> conn_;
};

}  // namespace ithmoor::server
