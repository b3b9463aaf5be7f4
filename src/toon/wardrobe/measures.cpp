#include "toon/wardrobe/measures.h"

#include "toon/math/scalar.h"

namespace ithmoor::toon::wardrobe {
namespace {

float bare_forearm_len(const Dims& dims) { return dims.forearm_len - 0.015f; }
float bare_shin_len(const Dims& dims) { return dims.shin_len - 0.01f; }

}  // namespace

float wrist_y(const Dims& dims) { return elbow_y(dims) - bare_forearm_len(dims); }

float arm_radius(const Dims& dims, float y) {
    const float elbow = elbow_y(dims);
    if (y >= elbow) return dims.upper_arm_radius(clamp01((arm_y(dims) - y) / dims.upper_arm_len));
    return dims.forearm_radius(clamp01((elbow - y) / bare_forearm_len(dims)));
}

float leg_radius(const Dims& dims, float y) {
    const float knee = knee_y(dims);
    if (y >= knee) return dims.thigh_radius(clamp01((dims.hip_y - y) / dims.thigh_len));
    return dims.shin_radius(clamp01((knee - y) / bare_shin_len(dims)));
}

}  // namespace ithmoor::toon::wardrobe
