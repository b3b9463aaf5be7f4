#pragma once

#include <cstdlib>

#include "protocol/wire.h"

namespace ithmoor::protocol {

/// Whatever decodes must encode to no more bytes than it came in, and those must decode to the same again.
template <class Message>
void check_round_trip(const Message& decoded, ByteView input) {
    Bytes shortest;
    wire::encode(decoded, shortest);
    Bytes again;
    wire::encode(wire::from_bytes<Message>(shortest).value(), again);
    if (shortest.size() > input.size() || again != shortest) std::abort();
}

}  // namespace ithmoor::protocol
