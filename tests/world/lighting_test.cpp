/*
 * Checks the curves that decide when lamps and windows light, and the hash that gives each lamp
 * its own moment. A curve turns the hour into a phase or a share, and a stagger or threshold then
 * turns that into the state of one light.
 */
#include "world/lighting.h"

#include <cmath>
#include <initializer_list>

#include <gtest/gtest.h>

#include "world/curve.h"

namespace ithmoor::world::lighting {
namespace {

/// The keys are (hour, value), and hold on the days before and after too.
void expect_daily(double (*curve)(double), std::initializer_list<CurveKey> keys) {
    for (const auto [hour, value] : keys) {
        // Hour 12 is also asked as -12 and 60, so an hour outside 0 to 24 has to wrap.
        for (const double days : {0, -1, 2}) EXPECT_NEAR(curve(hour + 24 * days), value, 1e-12) << hour;
    }
}

TEST(Lighting, TheHashUsesTheLowBitsOfBothNumbers) {
    // The hash is a 32-bit number divided by 2^32, which a double holds exactly, so it can be
    // compared exactly.
    EXPECT_EQ(hash01(1, 2), 399'228'561 * 0x1p-32);
    EXPECT_EQ(lamp_stagger(-1250, 99'000), 212'245'979 * 0x1p-32);
    // Both arguments differ from 1 and 2 only above bit 31, and those bits are dropped.
    EXPECT_EQ(hash01(0x5'0000'0001, 2 - 0x1'0000'0000), hash01(1, 2));
}

TEST(Lighting, LampsLightOneAfterAnother) {
    // Dusk runs from 17.5 to 18.05, so its middle, 17.775, gives 0.5. Dawn from 5.5 to 6.05
    // mirrors it.
    expect_daily(lamp_phase,
                 {{12, 0}, {17.5, 0}, {17.775, 0.5}, {18.05, 1}, {0, 1}, {5.5, 1}, {5.775, 0.5}, {6.05, 0}});
    // A lamp with stagger 0 is fully lit early in the phase; one with stagger 1 is still dark at
    // 0.9 and lit at the end.
    EXPECT_EQ(lamp_on_phase(0.1, 0), 1);
    EXPECT_EQ(lamp_on_phase(0.9, 1), 0);
    EXPECT_EQ(lamp_on_phase(1, 1), 1);
    EXPECT_NEAR(lamp_on(17.775, 0.5), 0.5, 1e-12);
}

TEST(Lighting, WindowsAndDarknessFollowTheHour) {
    expect_daily(window_share,
                 {{0, 0.4}, {4, 0.15}, {5.75, 0.075}, {12, 0}, {17.5, 0.175}, {20, 0.525}, {22, 0.575}, {23.5, 0.475}});
    expect_daily(shop_share,
                 {{1.5, 0.275}, {6, 0.075}, {12, 0}, {17.75, 0.425}, {20, 0.85}, {22.75, 0.575}, {23.75, 0.4375}});
    expect_daily(night_factor, {{12, 0}, {17, 0}, {18.25, 0.5}, {19.5, 1}, {3, 1}, {5.75, 0.5}, {6.5, 0}});
}

TEST(Lighting, AWindowLightsAtItsThreshold) {
    // The results are 0.5 divided by 1, 0.2 and 1.6. The divisor stays above zero even for a
    // weight of 0, so there is no division by zero.
    EXPECT_DOUBLE_EQ(window_threshold(0.5, 0.6), 0.5);
    EXPECT_DOUBLE_EQ(window_threshold(0.5, 0), 2.5);
    EXPECT_DOUBLE_EQ(window_threshold(0.5, 5), 0.3125);
    EXPECT_EQ(window_lit(0.3, 0.3), 0);
    // The light fades in above the threshold: 0.025 above it is half lit, and 0.06 above it is
    // full.
    EXPECT_NEAR(window_lit(0.325, 0.3), 0.5, 1e-12);
    EXPECT_EQ(window_lit(0.36, 0.3), 1);
}

TEST(Lighting, NoHourReadsPastACurve) {
    // Adding 24 to so small a negative hour rounds to exactly 24, so the curve must also answer at
    // its very end.
    EXPECT_DOUBLE_EQ(shop_share(-1e-20), 0.4);
    // Infinity has no hour of the day; the result is not a number, and no key is looked up for it.
    EXPECT_TRUE(std::isnan(shop_share(HUGE_VAL)));
}

}  // namespace
}  // namespace ithmoor::world::lighting
