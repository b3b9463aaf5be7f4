/*
 * Checks that a message encodes to exactly the given bytes and that these decode to its equal.
 */
#pragma once

#include <gtest/gtest.h>

#include "protocol/wire.h"

namespace ithmoor::protocol {

template <class Message>
Bytes bytes_of(const Message& message) {
    Bytes bytes;
    wire::encode(message, bytes);
    return bytes;
}

template <class Message>
void expect_wire_form(const Message& message, const Bytes& bytes) {
    EXPECT_EQ(bytes_of(message), bytes);
    // A message holding NaN would fail here, being unequal to itself.
    EXPECT_TRUE(wire::from_bytes<Message>(bytes) == message) << testing::PrintToString(bytes);
}

}  // namespace ithmoor::protocol
