/*
 * Finds a bare limb's radius by picking the part above or below the joint and giving it a
 * fraction, clamped to run from 0 at its upper end to 1 at its lower.
 */
#include "toon/wardrobe/measures.h"

#include "toon/math/scalar.h"

namespace ithmoor::toon::wardrobe {

float arm_radius(const Dims& dims, float y) {
    const float elbow = elbow_y(dims);
    if (y >= elbow) return dims.upper_arm_radius(clamp01((arm_y(dims) - y) / dims.upper_arm_len));
    return dims.forearm_radius(clamp01((elbow - y) / dims.bare_forearm_len()));
}

float leg_radius(const Dims& dims, float y) {
    const float knee = knee_y(dims);
    // With the hip at 0.9 and a thigh of 0.4, a height of 0.8 gives 0.25.
    if (y >= knee) return dims.thigh_radius(clamp01((dims.hip_y - y) / dims.thigh_len));
    return dims.shin_radius(clamp01((knee - y) / dims.bare_shin_len()));
}

}  // namespace ithmoor::toon::wardrobe
