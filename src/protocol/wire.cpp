/*
 * Turns whole messages into bytes and back by handing them to the codec's `Writer` and `Reader`,
 * and puts decoding errors into words.
 */
#include "protocol/wire.h"

#include "protocol/client_msg.h"
#include "protocol/codec.h"
#include "protocol/login.h"
#include "protocol/server_msg.h"

namespace ithmoor::protocol {

// `number` and `type_name` enter the text only for the kinds that fill them.
std::string WireError::text() const {
    switch (kind) {
        case TooShort: return "message ends too soon";
        case OutOfRange: return "number out of range";
        case BadVariant: return fmt::format("no {} variant {}", type_name, number);
        case BadFlag: return fmt::format("invalid flag byte {}", number);
        case BadText: return "text is not UTF-8";
        case BadLength: return "length beyond the message";
        case Trailing: return fmt::format("{} bytes after the message", number);
    }
    // Reached only by a value outside the enumeration. Leaving out a `default` lets the compiler
    // warn of a kind without a text.
    return {};
}

namespace wire {

void encode(const ClientMsg& message, Bytes& out) { Writer(out).write(message); }
void encode(const ServerMsg& message, Bytes& out) { Writer(out).write(message); }
void encode(const LoginRequest& message, Bytes& out) { Writer(out).write(message); }
void encode(const LoginReply& message, Bytes& out) { Writer(out).write(message); }
void encode(const WorldEnter& message, Bytes& out) { Writer(out).write(message); }

// The body is visible only here, so a further message type needs its own instantiation below, or
// it will not link.
template <class Message>
Result<Message, WireError> from_bytes(ByteView bytes) {
    Reader reader(bytes);
    Message message;
    if (!reader.read(message)) return tl::unexpected(reader.error());
    // A message followed by 3 more bytes fails as `Trailing` with the number 3.
    if (reader.bytes_left() > 0) return tl::unexpected(WireError{WireError::Trailing, reader.bytes_left()});
    return message;
}

template Result<ClientMsg, WireError> from_bytes(ByteView);
template Result<ServerMsg, WireError> from_bytes(ByteView);
template Result<LoginRequest, WireError> from_bytes(ByteView);
template Result<LoginReply, WireError> from_bytes(ByteView);
template Result<WorldEnter, WireError> from_bytes(ByteView);

}  // namespace wire
}  // namespace ithmoor::protocol
