/*
 * Checks rounding, saturation, wrapping and flooring at the values where a plain cast or operator
 * would overflow or round another way, and pins the start of a random sequence.
 */
#include "base/numeric.h"

#include <gtest/gtest.h>

#include "base/splitmix.h"

namespace ithmoor {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();

TEST(Numeric, TheThreeRoundingsDifferOnlyWhereTheyShould) {
    // The fourth value is the largest double below 0.5: adding 0.5 and flooring would give 1,
    // because the sum itself rounds up. The half_up column differs from half_away at -2.5, where
    // up means toward -2.
    const struct {
        double value;
        std::int32_t toward_zero, half_away, half_up;
    } cases[] = {
        {2.5, 2, 3, 3},        {-2.5, -2, -3, -2},      {-2.6, -2, -3, -3},    {0.49999999999999994, 0, 0, 0},
        {0.5, 0, 1, 1},        {INF, MAX, MAX, MAX},    {-INF, MIN, MIN, MIN}, {2147483647.5, MAX, MAX, MAX},
        {-3e9, MIN, MIN, MIN}, {std::nan(""), 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(round_toward_zero<std::int32_t>(c.value), c.toward_zero) << c.value;
        EXPECT_EQ(round_half_away<std::int32_t>(c.value), c.half_away) << c.value;
        EXPECT_EQ(round_half_up<std::int32_t>(c.value), c.half_up) << c.value;
    }
}

TEST(Numeric, HalfAwayAgreesWithTheCLibraryAroundEveryTie) {
    // Grows by about 1 % a step, so the loop covers the range quickly while trying the floats on
    // both sides of each tie.
    for (float whole = 0; whole < 1e9f; whole = std::floor(whole * 1.01f) + 1) {
        const float tie = whole + 0.5f;
        for (const float value : {whole, std::nextafter(tie, 0.0f), tie, std::nextafter(tie, 2e9f)}) {
            ASSERT_EQ(round_half_away<std::int32_t>(value), std::lround(value)) << value;
            ASSERT_EQ(round_half_away<std::int32_t>(-value), std::lround(-value)) << value;
        }
    }
}

TEST(Numeric, SaturatesAtBoundsThatAreNoFloats) {
    // MAX has no exact float and rounds to 2147483648, so a comparison with the converted bound
    // must count equality as too large.
    EXPECT_EQ(round_toward_zero<std::int32_t>(2147483648.0f), MAX);
    EXPECT_EQ(round_toward_zero<std::uint64_t>(0x1p64), UINT64_MAX);
    EXPECT_EQ(round_toward_zero<std::uint64_t>(-1.0), 0u);
    EXPECT_EQ(saturate<std::uint8_t>(-1), 0);
    EXPECT_EQ(saturate<std::int32_t>(UINT64_MAX), MAX);
}

TEST(Numeric, SumsWrapAndDivisionsFloor) {
    EXPECT_EQ(wrapping_add(MAX, 1), MIN);
    EXPECT_EQ(wrapping_sub(MIN, 1), MAX);
    // 300 * (2^31 - 1) is 150 * 2^32 - 300, and the multiple of 2^32 wraps away.
    EXPECT_EQ(wrapping_mul(MAX, 300), -300);
    EXPECT_EQ(floor_div(-1, 50), -1);
    EXPECT_EQ(floor_div(-50, 50), -1);
    // -1 is -1 * 251 + 250, whereas the operator % would give -1.
    EXPECT_EQ(floor_mod(-1, 251), 250);
    EXPECT_EQ(floor_mod(-1.5, 24), 22.5);
}

TEST(SplitMix64, GivesThePublishedSequence) {
    SplitMix64 generator(1234567);
    EXPECT_EQ(generator.next(), 6457827717110365317u);
    EXPECT_EQ(generator.next(), 3203168211198807973u);
}

}  // namespace
}  // namespace ithmoor
