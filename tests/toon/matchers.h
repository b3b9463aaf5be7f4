/*
 * Gives the toon tests a readable printout of a V3 and a matcher that compares it axis by axis
 * within a tolerance.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "toon/math/vector.h"

namespace ithmoor::toon {

// GoogleTest finds this by argument-dependent lookup, so it must stay in V3's namespace.
inline void PrintTo(V3 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

inline testing::Matcher<V3> IsNear(V3 expected, float tolerance = 1e-5f) {
    return testing::AllOf(testing::Field("x", &V3::x, testing::FloatNear(expected.x, tolerance)),
                          testing::Field("y", &V3::y, testing::FloatNear(expected.y, tolerance)),
                          testing::Field("z", &V3::z, testing::FloatNear(expected.z, tolerance)));
}

}  // namespace ithmoor::toon
