/*
 * Scales segment counts to the detail or the distance, and keeps each from falling below a least
 * count.
 */
#include "toon/geometry/quality.h"

#include <algorithm>
#include <array>

#include "base/numeric.h"
#include "toon/geometry/primitives.h"

namespace ithmoor::toon {
namespace {

int scaled(int count, float scale, int at_least) {
    return std::max(round_half_away<int>(static_cast<float>(count) * scale), at_least);
}

}  // namespace

int Settings::near(int count) const {
    // In the order of Detail: 20 segments become 17, 20 or 30.
    constexpr std::array<float, enum_count<Detail>> SCALES{0.85f, 1.0f, 1.5f};
    return scaled(count, SCALES[index_of(detail)], 3);
}

Geo Quality::sph(int segments, int rings) const {
    if (is_near()) return geo::sphere(settings.near(segments), settings.near(rings));
    // A sphere of 12 by 8 becomes 7 by 5 at mid and 6 by 4 at far.
    const float scale = is_far() ? 0.5f : 0.6f;
    return geo::sphere(scaled(segments, scale, 5), scaled(rings, scale, 4));
}

}  // namespace ithmoor::toon
