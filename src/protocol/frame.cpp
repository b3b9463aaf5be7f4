/*
 * Builds and checks the eight opening bytes of a connection, fills in frame lengths, and cuts
 * received bytes back into frame bodies. On the way out, `frame::append` reserves a header,
 * encodes the message behind it and has `seal` write the length. On the way in, `push` collects
 * bytes and `next_frame` is called until it yields none.
 */
#include "protocol/frame.h"

#include <algorithm>

#include "protocol/little_endian.h"

namespace ithmoor::protocol {
namespace {

constexpr std::array<std::uint8_t, 4> MAGIC{'I', 'T', 'M', 'R'};

/// Consumed bytes are left in front of a partial frame until there are more than this.
constexpr std::size_t MAX_CONSUMED = 65'535;

}  // namespace

std::string HandshakeError::text() const {
    return kind == NotOurs ? "not an Ithmoor connection" : fmt::format("protocol version {}", version);
}

std::string FrameError::text() const {
    return kind == Empty ? "empty frame" : fmt::format("frame of {} bytes is too big", length);
}

namespace frame {

Handshake handshake(std::uint32_t version) {
    Handshake bytes{};
    std::copy(MAGIC.begin(), MAGIC.end(), bytes.begin());
    store_little_endian(version, &bytes[MAGIC.size()]);
    return bytes;
}

Result<void, HandshakeError> check_handshake(const Handshake& received, std::uint32_t version) {
    // Tested before the version, so that a foreign peer isn't reported as having some meaningless
    // version number.
    if (!std::equal(MAGIC.begin(), MAGIC.end(), received.begin())) {
        return tl::unexpected(HandshakeError{HandshakeError::NotOurs});
    }
    const auto theirs = load_little_endian<std::uint32_t>(&received[MAGIC.size()]);
    if (theirs != version) return tl::unexpected(HandshakeError{HandshakeError::Version, theirs});
    return {};
}

// The header must already be in `out`, and isn't counted: with `start` 10 and 19 bytes in all, the
// length is 19 - 10 - 4 = 5.
void seal(Bytes& out, std::size_t start) {
    store_little_endian(static_cast<std::uint32_t>(out.size() - start - HEADER_SIZE), &out[start]);
}

}  // namespace frame

void FrameReader::push(ByteView received) {
    // Bytes are dropped only here, because bodies handed out by `next_frame` point into the
    // buffer.
    if (consumed_ == buffer_.size() || consumed_ > MAX_CONSUMED) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(consumed_));
        consumed_ = 0;
    }
    buffer_.insert(buffer_.end(), received.begin(), received.end());
}

Result<std::optional<ByteView>, FrameError> FrameReader::next_frame() {
    const ByteView unread = ByteView(buffer_).subspan(consumed_);
    if (unread.size() < frame::HEADER_SIZE) return std::nullopt;

    const std::size_t length = load_little_endian<std::uint32_t>(unread.data());
    if (length == 0) return tl::unexpected(FrameError{FrameError::Empty});
    if (length > max_body_) return tl::unexpected(FrameError{FrameError::TooBig, length});
    // Nothing is consumed yet, so the same header is read again after the next `push`.
    if (unread.size() - frame::HEADER_SIZE < length) return std::nullopt;

    consumed_ += frame::HEADER_SIZE + length;
    return unread.subspan(frame::HEADER_SIZE, length);
}

}  // namespace ithmoor::protocol
