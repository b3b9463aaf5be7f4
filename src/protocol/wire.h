#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

// Whole messages to bytes and back. The rules themselves are in codec.h.

namespace ithmoor::protocol {

struct ClientMsg;
struct LoginReply;
struct LoginRequest;
struct ServerMsg;
struct WorldEnter;

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// Why bytes are no message. It is always the innermost cause.
struct WireError {
    enum Kind : std::uint8_t { TooShort, OutOfRange, BadVariant, BadFlag, BadText, BadLength, Trailing };

    Kind kind = TooShort;
    std::uint64_t number = 0;    ///< The unknown tag, the bad flag byte, or how many bytes were left over.
    std::string_view type_name;  ///< For `BadVariant`, the type that has no such tag.

    [[nodiscard]] std::string text() const;
    bool operator==(const WireError&) const = default;
};

namespace wire {

/// Appends the message's encoding.
void encode(const ClientMsg& message, Bytes& out);
void encode(const ServerMsg& message, Bytes& out);
void encode(const LoginRequest& message, Bytes& out);
void encode(const LoginReply& message, Bytes& out);
void encode(const WorldEnter& message, Bytes& out);

/// Decodes one of the five message types above, which must take up all the bytes. Any input is safe.
template <class Message>
[[nodiscard]] Result<Message, WireError> from_bytes(ByteView bytes);

}  // namespace wire
}  // namespace ithmoor::protocol
