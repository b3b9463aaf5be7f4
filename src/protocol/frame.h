#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/result.h"
#include "protocol/wire.h"

// A connection opens with a handshake each way. After that it carries frames: a 32-bit length, then one message.

namespace ithmoor::protocol {

inline constexpr std::uint32_t PROTOCOL_VERSION = 23;

struct HandshakeError {
    enum Kind : std::uint8_t { NotOurs, Version };

    Kind kind = NotOurs;
    std::uint32_t version = 0;  ///< For `Version`, the peer's.

    [[nodiscard]] std::string text() const;
    bool operator==(const HandshakeError&) const = default;
};

struct FrameError {
    enum Kind : std::uint8_t { TooBig, Empty };

    Kind kind = TooBig;
    std::size_t length = 0;  ///< What the frame announced.

    [[nodiscard]] std::string text() const;
    bool operator==(const FrameError&) const = default;
};

namespace frame {

inline constexpr std::size_t HEADER_SIZE = 4;

using Handshake = std::array<std::uint8_t, 8>;

[[nodiscard]] Handshake handshake(std::uint32_t version);
[[nodiscard]] Result<void, HandshakeError> check_handshake(const Handshake& received, std::uint32_t version);

/// Fills in the header at `start` of a frame whose body reaches to the end of `out`.
void seal(Bytes& out, std::size_t start);

/// Appends the message as one frame.
template <class Message>
void append(const Message& message, Bytes& out) {
    const std::size_t start = out.size();
    out.resize(start + HEADER_SIZE);
    wire::encode(message, out);
    seal(out, start);
}

}  // namespace frame

/// Cuts a stream, which arrives in pieces of any size, into the bodies of its frames.
class FrameReader {
public:
    explicit FrameReader(std::size_t max_body) : max_body_(max_body) {}

    void push(ByteView received);

    /// The next body, valid until the next `push`; none while it is incomplete. A bad length is refused as soon as it
    /// has arrived, and again at every further call.
    [[nodiscard]] Result<std::optional<ByteView>, FrameError> next_frame();

private:
    Bytes buffer_;
    std::size_t consumed_ = 0;
    std::size_t max_body_;
};

}  // namespace ithmoor::protocol
