#pragma once

// The scripts' space: metres, y up, and every storey standing on its building's footprint.

namespace ithmoor::client {

inline constexpr int CM_PER_METRE = 100;

struct ScenePoint {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const ScenePoint&) const = default;
};

/// A point or a direction seen from above.
struct PlanVector {
    float x = 0;
    float z = 0;

    bool operator==(const PlanVector&) const = default;
};

}  // namespace ithmoor::client
