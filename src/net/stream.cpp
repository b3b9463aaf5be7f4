/*
 * Moves a connection's bytes between the caller and a socket, directly or through a TLS session.
 * The session never sees the socket: the code here feeds it the records that arrive, and writes
 * out the records that it has produced. The handshake works on a session that moves into the
 * stream only on success, so until then reads and writes stay plain.
 */
#include "net/stream.h"

#include <array>

namespace ithmoor::net {
namespace {

ReadResult receive_records(const Socket& socket, tls::Session& session, Duration timeout) {
    std::array<std::uint8_t, MAX_READ_BYTES> records;
    ReadResult count = socket.read(records, timeout);
    // Silence and the end of the stream both feed nothing; only the returned count tells them
    // apart.
    if (count) session.feed(std::span(records).first(count->value_or(0)));
    return count;
}

Result<> shake_hands(const Socket& socket, tls::Session& session, const Timeouts& timeouts) {
    for (;;) {
        const Result<bool> complete = session.advance_handshake();
        // After a failure, these records are the alert that tells the peer why.
        Result<> sent = socket.write_all(session.take_records(), timeouts.write);
        if (!complete) return error_of(complete);
        // Our last records must be out before success is reported, so the result of that write is
        // the result of the handshake.
        if (*complete || !sent) return sent;

        const ReadResult count = receive_records(socket, session, timeouts.read);
        if (!count) return error_of(count);
        if (*count == std::nullopt) return fail("timed out");
        if (*count == 0U) return fail("unexpected end of the stream");
    }
}

}  // namespace

Result<> Stream::secure(tls::Session session, const Timeouts& timeouts) {
    if (auto shaken = shake_hands(socket_, session, timeouts); !shaken) {
        return fail("tls:{}:{}", tls::code(session.classify()), shaken.error());
    }
    session_ = std::move(session);
    return {};
}

ReadResult Stream::read(std::span<std::uint8_t> buffer, Duration timeout) {
    if (!session_) return socket_.read(buffer, timeout);
    for (;;) {
        if (ReadResult plain = session_->read(buffer); !plain || plain->has_value()) return plain;
        // One read may bring only part of a record, so the loop goes on until plain bytes appear;
        // each pass waits up to the full timeout.
        if (ReadResult fed = receive_records(socket_, *session_, timeout); !fed || fed->value_or(0) == 0) return fed;
    }
}

bool Stream::read_exactly(std::span<std::uint8_t> buffer, Duration timeout) {
    while (!buffer.empty()) {
        const std::size_t count = read(buffer, timeout).value_or(0).value_or(0);
        if (count == 0) return false;
        buffer = buffer.subspan(count);
    }
    return true;
}

Result<> Stream::write_all(std::span<const std::uint8_t> bytes, Duration timeout) {
    if (!session_) return socket_.write_all(bytes, timeout);
    if (auto encrypted = session_->write(bytes); !encrypted) return encrypted;
    return socket_.write_all(session_->take_records(), timeout);
}

void Stream::close() {
    if (session_) {
        session_->notify_close();
        // A zero timeout keeps a peer that has stopped reading from holding up the close.
        [[maybe_unused]] const Result<> sent = socket_.write_all(session_->take_records(), Duration::zero());
    }
    socket_.shut_down();
}

}  // namespace ithmoor::net
