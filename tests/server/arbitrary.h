#pragma once

#include <cstddef>
#include <cstdint>

#include "base/splitmix.h"

namespace ithmoor::server {

/// Makes up messages that are valid on the wire and otherwise mean nothing; the same seed gives the same ones.
///
/// Numbers lean toward the small, so that ids meet again, and toward the extreme. Floats include infinities and NaN,
/// which makes a message unequal to itself.
class Arbitrary {
public:
    explicit Arbitrary(std::uint64_t seed) : random_(seed) {}

    /// Any `ClientMsg`, `ServerMsg`, `LoginRequest` or `LoginReply`.
    template <class Message>
    [[nodiscard]] Message message();

    /// One of those with the given tag.
    template <class Message>
    [[nodiscard]] Message message(std::size_t tag);

private:
    SplitMix64 random_;
};

}  // namespace ithmoor::server
