/*
 * Decodes any bytes as a login reply; those that decode must survive a round trip and print as
 * valid UTF-8.
 */
#include "base/utf8.h"
#include "protocol/login.h"
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ithmoor::protocol;
    const ByteView input(data, size);
    if (const auto reply = wire::from_bytes<LoginReply>(input)) {
        check_round_trip(*reply, input);
        if (!ithmoor::utf8::is_valid(diagnostic_form(*reply))) std::abort();
    }
    return 0;
}
