/*
 * Evaluates a quartic line over the face and samples it into points.
 */
#include "toon/anatomy/curve.h"

#include "toon/math/scalar.h"

namespace ithmoor::toon {

float Curve::height(float t) const {
    // The `quart` terms cancel at -1, 0 and 1, leaving `left`, `mid` and `right`; at 0.5 they add
    // -0.1875 times `quart`.
    return quart * square(t * t) + ((left + right) / 2 - mid - quart) * (t * t) + (right - left) / 2 * t + mid;
}

V3 Curve::point(float t, float drop, float z) const {
    const float x = cx + half * t;
    return {x, height(t) + cy - drop, 5 * square(x) + z};
}

std::vector<V3> Curve::pts(float from, float to, int steps, float drop, float z) const {
    std::vector<V3> points;
    points.reserve(steps + 1);
    for (int step = 0; step <= steps; ++step) points.push_back(point(stepped(from, to, step, steps), drop, z));
    return points;
}

}  // namespace ithmoor::toon
