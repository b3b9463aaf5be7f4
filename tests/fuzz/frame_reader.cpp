/*
 * Checks that the frame reader gives the same bodies and the same error however its stream is cut.
 * The input is read once in small pieces and once whole, and any difference aborts.
 */
#include <algorithm>
#include <cstdlib>

#include "protocol/frame.h"

namespace {

using namespace ithmoor::protocol;

constexpr std::size_t MAX_BODY = 1024;

struct Outcome {
    std::vector<Bytes> bodies;
    std::optional<FrameError> error;

    bool operator==(const Outcome&) const = default;
};

Outcome read_in_pieces(ByteView stream, std::size_t piece_size) {
    FrameReader reader(MAX_BODY);
    Outcome outcome;
    for (std::size_t start = 0; start < stream.size(); start += piece_size) {
        reader.push(stream.subspan(start, std::min(piece_size, stream.size() - start)));
        auto body = reader.next_frame();
        for (; body && *body; body = reader.next_frame()) outcome.bodies.emplace_back((*body)->begin(), (*body)->end());
        if (!body) outcome.error = body.error();
    }
    return outcome;
}

}  // namespace

/// The first byte says how the rest is cut, which must make no difference.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const ByteView stream(data + 1, size - 1);
    // Adding 1 gives pieces of 1 to 256 bytes, as a step of 0 would never end. size is one more
    // than the stream's length, so it covers everything in one piece.
    if (read_in_pieces(stream, data[0] + 1) != read_in_pieces(stream, size)) std::abort();
    return 0;
}
