#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/abi.h"

namespace ithmoor::engine {

/// Asks for a wrapper without a value, for the engine to construct into.
struct Raw {};

/// Owns one engine value whose layout only the engine knows. The wrapper is that value byte for byte, so its address
/// is what the engine takes, and a value that the engine lends can be read as a wrapper.
///
/// Like every engine value it belongs to the engine's thread and never sits in a static (see constants.h). A
/// moved-from wrapper may only be assigned to or destroyed.
template <Type VALUE_TYPE, std::size_t WORD_COUNT = 1>
class Opaque {
public:
    static constexpr Type TYPE = VALUE_TYPE;

    Opaque() { abi::api.of(TYPE).construct(this, nullptr); }
    explicit Opaque(Raw) {}

    Opaque(const Opaque& other) {
        const void* const source = &other;
        abi::api.of(TYPE).copy(this, &source);
    }

    Opaque(Opaque&& other) noexcept : words_(std::exchange(other.words_, {})) {}

    Opaque& operator=(Opaque other) noexcept {
        std::swap(words_, other.words_);
        return *this;
    }

    ~Opaque() {
        // All zeros own nothing, and the engine logs an error when asked to destroy such a Dictionary.
        if (words_ != Words{}) abi::api.of(TYPE).destroy(this);
    }

private:
    using Words = std::array<std::uint64_t, WORD_COUNT>;

    Words words_{};
};

}  // namespace ithmoor::engine
