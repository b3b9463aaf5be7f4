/*
 * Converts numbers, points and rects into the engine's types. Only `to_rect2` changes the unit;
 * the other two take their values as they are.
 */
#pragma once

#include "client/scene.h"
#include "engine/types.h"
#include "protocol/geometry.h"

namespace ithmoor::godot_client {

// Narrows to float, so a value with many digits loses the last ones.
[[nodiscard]] constexpr engine::Vector2 to_vector2(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

[[nodiscard]] constexpr engine::Vector3 to_vector3(client::ScenePoint point) { return {point.x, point.y, point.z}; }

/// In metres, from the minimum corner.
[[nodiscard]] constexpr engine::Rect2 to_rect2(const protocol::Rect& rect) {
    using client::scene_length;
    return {.position = {scene_length(rect.min_x), scene_length(rect.min_y)},
            .size = {scene_length(rect.width()), scene_length(rect.depth())}};
}

}  // namespace ithmoor::godot_client
