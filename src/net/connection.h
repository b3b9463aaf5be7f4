#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "net/options.h"
#include "net/stream.h"
#include "protocol/frame.h"

namespace ithmoor::net {

inline constexpr std::size_t MAX_FRAME_BODY = 1 << 20;

/// A connection that carries frames. Its calls wait, so it is for worker threads only.
class Conn {
public:
    Conn(Stream stream, const Timeouts& timeouts) : stream_(std::move(stream)), timeouts_(timeouts) {}

    template <class Message>
    [[nodiscard]] Result<> send(const Message& message) {
        protocol::Bytes frame;
        protocol::frame::append(message, frame);
        return send_frames(frame);
    }

    [[nodiscard]] Result<> send_frames(protocol::ByteView frames);

    /// The body of the next frame, valid until the next call; none after `timeout` of silence.
    [[nodiscard]] Result<std::optional<protocol::ByteView>> next_body(Duration timeout);

    /// The next message, which is due. `context` leads the error for silence and for a body that does not decode.
    template <class Message>
    [[nodiscard]] Result<Message> expect(std::string_view context) {
        const auto body = next_body(timeouts_.read);
        if (!body) return error_of(body);
        const std::optional<protocol::ByteView> bytes = *body;
        if (!bytes) return fail("{}: the server went quiet", context);
        auto message = protocol::wire::from_bytes<Message>(*bytes);
        if (!message) return fail("{}: {}", context, message.error().text());
        return std::move(*message);
    }

    void set_read_timeout(Duration timeout) { timeouts_.read = timeout; }

    [[nodiscard]] Stream& stream() { return stream_; }

private:
    protocol::FrameReader frames_{MAX_FRAME_BODY};
    Stream stream_;
    Timeouts timeouts_;
};

/// Connects to "host:port", with TLS where the policy asks for it, and exchanges the protocol's handshake.
[[nodiscard]] Result<Conn> open(std::string_view address, const Options& options = {});

}  // namespace ithmoor::net
