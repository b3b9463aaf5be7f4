/*
 * Decodes any bytes as a server message and checks the round trip of those that decode.
 */
#include "protocol/server_msg.h"

#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ithmoor::protocol;
    const ByteView input(data, size);
    if (const auto message = wire::from_bytes<ServerMsg>(input)) check_round_trip(*message, input);
    return 0;
}
