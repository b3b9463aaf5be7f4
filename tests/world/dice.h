/*
 * Draws numbers, places and choices from one seeded generator. Each draw moves the shared state
 * on, so a test repeats exactly only with the same seed and the same order of calls.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "base/splitmix.h"
#include "world/plane.h"

namespace ithmoor::world {

/// Seeded random numbers and places that are the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator_(seed) {}

    /// Both ends included.
    std::int32_t between(std::int32_t min, std::int32_t max) {
        // The span max - min + 1 must be positive and fit 32 bits. For between(1, 6) the draw is
        // taken modulo 6 and 1 is added.
        return min + static_cast<std::int32_t>(generator_.next() % static_cast<std::uint64_t>(max - min + 1));
    }

    // Braces evaluate from left to right, so x is drawn before y with every compiler; function
    // arguments would not promise that order.
    Pos inside(const Rect& rect) { return {between(rect.min_x, rect.max_x), between(rect.min_y, rect.max_y)}; }

    Pos near(Pos centre, std::int32_t reach) { return inside(square_round(centre, reach)); }

    bool one_in(std::int32_t times) { return between(1, times) == 1; }

    std::uint64_t bits() { return generator_.next(); }

    template <class Choices>
    auto among(const Choices& choices) {
        // There must be at least one choice, as the size is the divisor.
        return std::data(choices)[generator_.next() % std::size(choices)];
    }

    // A braced list cannot be deduced as Choices, so it needs an overload of its own. The explicit
    // argument selects the general one; a plain call would come back here.
    template <class T>
    T among(std::initializer_list<T> choices) {
        return among<std::initializer_list<T>>(choices);
    }

private:
    SplitMix64 generator_;
};

}  // namespace ithmoor::world
