/*
 * Opens connections to a server and moves frames over them. `open` builds the TLS configuration,
 * resolves the address, connects, secures the stream where the policy asks for it and exchanges
 * handshakes, in that order; the first failure returns its error, and the socket closes with the
 * locals. The resulting `Conn` passes received bytes through a frame reader that keeps what is
 * left over, so one read can serve several calls of `next_body`.
 */
#include "net/connection.h"

#include <array>
#include <atomic>
#include <cstdio>

#include "net/address.h"
#include "tls/policy.h"

namespace ithmoor::net {
namespace {

/// Whether a plain connection has been announced, and whether one with TLS has.
constinit std::array<std::atomic<bool>, 2> SAID{};

/// Says on standard error how we connect, once in the process for each of the two ways.
void announce(std::string_view address, bool with_tls) {
    // `exchange` sets the flag and returns the old value in one step, so of several threads that
    // connect at once only one prints.
    if (SAID[with_tls ? 1 : 0].exchange(true)) return;
    const std::string line =
        with_tls
            ? fmt::format("[ithmoor] net: TLS 1.3 to {}, trusting the embedded Ithmoor CA only\n", address)
            : fmt::format("[ithmoor] net: PLAIN TCP to {}: a loopback address (development server), no TLS\n", address);
    std::fputs(line.c_str(), stderr);
}

Result<> start_tls(Stream& stream, std::string_view address, tls::ClientConfig config, const Timeouts& timeouts) {
    const auto name = tls::server_name(tls::host_of(address));
    if (!name) return fail("tls:verify:{}", name.error());
    auto session = tls::Session::client(std::move(config), *name);
    if (!session) return fail("tls:handshake:{}", session.error());
    return stream.secure(std::move(*session), timeouts);
}

Result<> exchange_handshakes(Stream& stream, std::string_view address, const Timeouts& timeouts) {
    // Ours goes out before theirs is read, so a server that waits for the client's handshake first
    // can't leave both sides waiting.
    const auto sent = stream.write_all(protocol::frame::handshake(protocol::PROTOCOL_VERSION), timeouts.write);
    if (!sent) return fail("handshake: {}", sent.error());

    protocol::frame::Handshake theirs{};
    if (!stream.read_exactly(theirs, timeouts.read)) return fail("{} is not an Ithmoor server", address);
    const auto checked = protocol::frame::check_handshake(theirs, protocol::PROTOCOL_VERSION);
    if (!checked) return fail("{}: {}", address, checked.error().text());
    return {};
}

}  // namespace

Result<> Conn::send_frames(protocol::ByteView frames) {
    if (auto sent = stream_.write_all(frames, timeouts_.write); !sent) return fail("send: {}", sent.error());
    return {};
}

Result<std::optional<protocol::ByteView>> Conn::next_body(Duration timeout) {
    for (;;) {
        // Ask the reader first: the last read may have brought several frames, and waiting on the
        // stream would hold back one that is already here.
        const auto body = frames_.next_frame();
        if (!body) return fail("{}", body.error().text());
        if (body->has_value()) return *body;

        // `timeout` starts anew with each read, so it limits a silence and not the whole wait for
        // a long frame.
        std::array<std::uint8_t, MAX_READ_BYTES> received;
        const ReadResult read = stream_.read(received, timeout);
        if (!read) return fail("read: {}", read.error());
        const std::optional<std::size_t> count = *read;
        // No count means silence until the timeout, and the connection stays usable; a count of
        // zero is the end of the stream.
        if (!count) return std::nullopt;
        if (*count == 0) return fail("the server closed the connection");
        frames_.push(std::span(received).first(*count));
    }
}

Result<Conn> open(std::string_view address, const Options& options) {
    // Made for plain connections too, so that a broken authority shows against a development server.
    const auto config = options.client_config();
    if (!config) return fail("tls:handshake:{}", config.error());
    const bool forced = tls::forced_by_env();

    const auto endpoint = resolve(address);
    if (!endpoint) return error_of(endpoint);
    auto socket = Socket::connect(*endpoint, options.timeouts.connect);
    if (!socket) return fail("can't reach {}: {}", address, socket.error());
    Stream stream(std::move(*socket));

    // Judged by the resolved address that the socket reached, not by the text the caller gave.
    const bool with_tls = tls::needs_tls(endpoint->address(), forced);
    announce(address, with_tls);
    if (with_tls) {
        if (auto secured = start_tls(stream, address, *config, options.timeouts); !secured) return error_of(secured);
    }
    if (auto greeted = exchange_handshakes(stream, address, options.timeouts); !greeted) return error_of(greeted);
    return Conn(std::move(stream), options.timeouts);
}

}  // namespace ithmoor::net
