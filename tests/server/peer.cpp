/*
 * Plays the server's half of one client connection, step by step on the caller's thread. Bytes
 * pass through the connection held in `conn_`, and a failed frame read, write or decode goes
 * through `must`, which turns it into an exception. With TLS, `secure` comes first, then
 * `receive_handshake`, and only then frames. After `reset` the peer has no connection left to use.
 */
#include "server/peer.h"

#include <algorithm>
#include <array>
#include <thread>

#include <poll.h>
#include <sys/socket.h>

namespace ithmoor::server {
namespace {

constexpr net::Timeouts TIMEOUTS{.read = PATIENCE, .write = PATIENCE};

}  // namespace

// The body is copied to the far end of the buffer, which leaves `HEADER_SIZE` bytes free at the
// front for the header.
protocol::Bytes raw_frame(const protocol::Bytes& body) {
    protocol::Bytes frame(protocol::frame::HEADER_SIZE + body.size());
    std::copy_backward(body.begin(), body.end(), frame.end());
    protocol::frame::seal(frame, 0);
    return frame;
}

Peer::Peer(net::Socket socket) : conn_(net::Conn(net::Stream(std::move(socket)), TIMEOUTS)) {}

Result<> Peer::secure(TlsContext context) {
    return conn().stream().secure(must(tls::Session::server(std::move(context))), TIMEOUTS);
}

void Peer::receive_handshake() {
    protocol::frame::Handshake received{};
    if (!conn().stream().read_exactly(received, PATIENCE) ||
        !protocol::frame::check_handshake(received, protocol::PROTOCOL_VERSION)) {
        throw std::runtime_error("test server: the client sent no valid handshake");
    }
}

void Peer::send_bytes(protocol::ByteView bytes) { must(conn().send_frames(bytes)); }

void Peer::trickle(protocol::ByteView bytes, std::size_t piece_size) {
    // Ten bytes in pieces of 4 go out as 4, 4 and 2. The piece size must be above zero, or `start`
    // would never advance.
    for (std::size_t start = 0; start < bytes.size(); start += piece_size) {
        send_bytes(bytes.subspan(start, std::min(piece_size, bytes.size() - start)));
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

protocol::ByteView Peer::receive_body() {
    const std::optional<protocol::ByteView> body = must(conn().next_body(PATIENCE));
    if (!body) throw std::runtime_error("test server: the client says nothing");
    return *body;
}

std::optional<protocol::ClientMsg> Peer::try_receive(net::Duration wait) {
    const std::optional<protocol::ByteView> body = must(conn().next_body(wait));
    if (!body) return std::nullopt;
    return must(protocol::wire::from_bytes<protocol::ClientMsg>(*body).map_error(&protocol::WireError::text));
}

void Peer::await_bytes() {
    if (!conn().stream().socket().wait_for(POLLIN, net::Clock::now() + PATIENCE))
        throw std::runtime_error("test server: the client says nothing");
}

bool Peer::await_close() {
    net::Stream& stream = conn().stream();
    for (std::array<std::uint8_t, 4096> discarded{};;) {
        // A failed read counts as 0 bytes and so as the end of the stream, while an empty optional
        // means that `PATIENCE` ran out.
        const std::optional<std::size_t> count = stream.read(discarded, PATIENCE).value_or(0);
        if (!count) throw std::runtime_error("test server: the client keeps the connection open");
        if (*count == 0) return stream.session() != nullptr && stream.session()->peer_notified_close();
    }
}

void Peer::close() { conn().stream().close(); }

void Peer::hang_up() { shutdown(conn().stream().socket().descriptor(), SHUT_WR); }

void Peer::reset() {
    const linger at_once{.l_onoff = 1, .l_linger = 0};
    // With a linger time of zero, closing the socket sends a reset instead of the usual FIN, so
    // this has to be set before the connection is destroyed.
    setsockopt(conn().stream().socket().descriptor(), SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
    conn_.reset();
}

}  // namespace ithmoor::server
