#pragma once

#include <cstdint>

// The scripts' space: metres, y up, and every storey standing on its building's footprint.

namespace ithmoor::client {

inline constexpr int CM_PER_METRE = 100;

/// Metres in the scene's own precision: 333 cm reach a script as 3.3299999237060547.
[[nodiscard]] constexpr float scene_length(std::int32_t centimetres) {
    return static_cast<float>(centimetres) / CM_PER_METRE;
}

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
