/*
 * Listens on a loopback port and turns waiting connections into `Peer`s, on the caller's thread.
 * `accept_socket` waits for a caller, `accept` adds TLS and the protocol handshake, and
 * `answer_login` and `admit` add the first exchange of messages. Clients may connect before any of
 * these is called, since the kernel queues them from the constructor's `listen` on.
 */
#include "server/server.h"

#include <cerrno>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace ithmoor::server {

Server::Server(TlsContext tls) : tls_(std::move(tls)), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in loopback{};
    loopback.sin_family = AF_INET;
    loopback.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* bound = reinterpret_cast<sockaddr*>(&loopback);
    socklen_t size = sizeof loopback;
    // The port is still 0 here, so `bind` picks a free one, and `getsockname` then writes it into
    // the same `loopback` for `port_`.
    if (bind(listener_.get(), bound, size) != 0 || listen(listener_.get(), SOMAXCONN) != 0 ||
        getsockname(listener_.get(), bound, &size) != 0) {
        must<void>(net::os_error(errno));
    }
    port_ = ntohs(loopback.sin_port);
}

std::string Server::address() const { return fmt::format("127.0.0.1:{}", port_); }

protocol::WorldTicket Server::ticket(std::string session) const {
    return {.ticket = "world-ticket",
            .world = address(),
            .session = std::move(session),
            .character = {.id = 1, .name = "Ana", .coins = 10}};
}

bool Server::has_caller(net::Duration wait) const {
    pollfd watched{.fd = listener_.get(), .events = POLLIN};
    return poll(&watched, 1, static_cast<int>(wait.count())) > 0;
}

Peer Server::accept_socket() {
    if (!has_caller(PATIENCE)) throw std::runtime_error("test server: nobody connected");
    return Peer(must(net::Socket::adopt(net::Descriptor(::accept(listener_.get(), nullptr, nullptr)))));
}

Peer Server::accept() {
    Peer peer = accept_socket();
    if (tls_) must(peer.secure(tls_));
    // The client speaks first: its handshake is read and checked before the server's own is sent.
    peer.receive_handshake();
    peer.send_bytes(protocol::frame::handshake(protocol::PROTOCOL_VERSION));
    return peer;
}

protocol::LoginRequest Server::answer_login(const protocol::LoginReply& reply) {
    Peer peer = accept();
    auto request = peer.receive<protocol::LoginRequest>();
    peer.send(reply);
    // `peer` is destroyed on return, so the login connection ends once the reply is written.
    return request;
}

Peer Server::admit(const protocol::ServerMsg::Welcome& welcome) {
    Peer peer = accept();
    std::ignore = peer.receive<protocol::WorldEnter>();
    peer.send(welcome);
    return peer;
}

}  // namespace ithmoor::server
