#pragma once

#include <cstdint>
#include <string>

#include "net/descriptor.h"
#include "server/authority.h"
#include "server/peer.h"

namespace ithmoor::server {

/// A login and world server on a free loopback port. It has no thread: the client's networking runs in the background,
/// so a test simply plays the server's side of the conversation, line by line.
///
///     Server server;
///     start_a_client(server.address());
///     const LoginRequest request = server.answer_login(server.ticket());
///     Peer world = server.admit({.you = 7});
///     world.send(ServerMsg::Coins{12});
///     const auto line = world.await<ClientMsg::Chat>();
class Server {
public:
    /// Speaks TLS if given an `Authority::issue`, which a client on loopback expects only with `IM_TLS` set.
    explicit Server(TlsContext tls = nullptr);

    [[nodiscard]] std::uint16_t port() const { return port_; }
    [[nodiscard]] std::string address() const;

    /// A ticket for the world on this same server.
    [[nodiscard]] protocol::WorldTicket ticket(std::string session = "session-token") const;

    /// Whether a client connects within `wait`. It is left to be accepted.
    [[nodiscard]] bool has_caller(net::Duration wait = {}) const;

    /// The next connection, before a byte has been exchanged.
    [[nodiscard]] Peer accept_socket();

    /// The next connection, after the TLS handshake, if any, and the protocol's.
    [[nodiscard]] Peer accept();

    /// Serves one whole login connection, and gives what it asked.
    protocol::LoginRequest answer_login(const protocol::LoginReply& reply);

    /// Accepts a world connection, takes its `WorldEnter` and welcomes it.
    [[nodiscard]] Peer admit(const protocol::ServerMsg::Welcome& welcome = {});

private:
    TlsContext tls_;
    net::Descriptor listener_;
    std::uint16_t port_ = 0;
};

}  // namespace ithmoor::server
