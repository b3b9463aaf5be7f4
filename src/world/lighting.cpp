/*
 * Combines two kinds of number: one drawn from the hour, the same for the whole town, and one
 * fixed for each lamp or window, which sets the point at which it lights. No state is kept.
 */
#include "world/lighting.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/smoothstep.h"
#include "world/curve.h"

namespace ithmoor::world::lighting {
namespace {

// (hour, share). Each curve ends at midnight on the share that it starts with.
constexpr CurveKey WINDOW_SHARE_KEYS[] = {{0, 0.40},  {3, 0.15},  {5, 0.15},  {6.5, 0},   {17, 0},
                                          {18, 0.35}, {19, 0.45}, {21, 0.60}, {23, 0.55}, {24, 0.40}};
constexpr CurveKey SHOP_SHARE_KEYS[] = {{0, 0.30},    {1, 0.15},  {5.5, 0.15},  {6.5, 0},  {17, 0},
                                        {18.5, 0.85}, {22, 0.85}, {23.5, 0.30}, {24, 0.30}};

// Hours before midnight wrap too: -1 becomes 23, and 24 becomes 0.
double within_day(double hour) { return floor_mod(hour, 24); }

}  // namespace

double hash01(std::int64_t a, std::int64_t b) {
    std::uint32_t bits = (wrap<std::uint32_t>(a) * 0x27D4EB2DU) ^ (wrap<std::uint32_t>(b) * 0x165667B1U);
    bits = (bits ^ (bits >> 15)) * 0x85EBCA6BU;
    bits = (bits ^ (bits >> 13)) * 0xC2B2AE35U;
    // Scaling by 2^-32 is exact in a double, so even the largest 32-bit value stays below 1.
    return (bits ^ (bits >> 16)) * 0x1p-32;
}

double lamp_stagger(std::int64_t x_cm, std::int64_t z_cm) { return hash01(x_cm, z_cm); }

double lamp_phase(double hour) {
    constexpr double first_lit = 17.5;
    constexpr double last_out = 6.05;
    constexpr double round_hours = 0.55;
    hour = within_day(hour);
    // Halfway at 17.775; in the morning the phase starts to fall at 5.5 and reaches 0 at 6.05.
    if (hour >= first_lit) return std::min((hour - first_lit) / round_hours, 1.0);
    if (hour <= last_out) return std::min((last_out - hour) / round_hours, 1.0);
    return 0;
}

double lamp_on(double hour, double stagger) { return lamp_on_phase(lamp_phase(hour), stagger); }

double lamp_on_phase(double phase, double stagger) {
    // A stagger of 0.5 lights between phases 0.45 and 0.55. The factor 0.9 lets even the last lamp
    // reach full brightness by phase 1.
    const double start = 0.9 * stagger;
    return smoothstep(start, start + 0.1, phase);
}

double window_share(double hour) { return curve_at(WINDOW_SHARE_KEYS, within_day(hour)); }

double shop_share(double hour) { return std::max(window_share(hour), curve_at(SHOP_SHARE_KEYS, within_day(hour))); }

double night_factor(double hour) {
    hour = within_day(hour);
    return hour >= 12 ? smoothstep(17, 19.5, hour) : 1 - smoothstep(5, 6.5, hour);
}

double window_threshold(double unit, double capacity) {
    constexpr double usual_capacity = 0.6;
    // The lower limit keeps the divisor above zero. A capacity of 1.2 gives 2, cut to 1.6, so a
    // unit of 0.8 becomes 0.5.
    return unit / std::clamp(capacity / usual_capacity, 0.2, 1.6);
}

double window_lit(double share, double threshold) { return smoothstep(threshold, threshold + 0.05, share); }

}  // namespace ithmoor::world::lighting
