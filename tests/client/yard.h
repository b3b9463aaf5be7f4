#pragma once

#include "protocol/map_layout.h"

namespace ithmoor::client {

/// The offset of the inn's upper storey.
inline constexpr protocol::Pos UPSTAIRS{200'000, 0};

/// Flat and open round the origin. Further south lie a shut door, a bench 45 cm high and an inn with a stair.
inline protocol::MapLayout yard() {
    using protocol::Side;
    return {
        .name = "yard",
        .bounds = {-5000, -5000, 5000, 5000},
        .obstacles = {{.rect = {0, 2000, 200, 2100}, .kind = protocol::ObstacleKind::Prop, .height = 45}},
        .landmarks = {{"Inn", {0, 3000, 1000, 3800}}},
        .doors = {{.building = "Inn", .rect = {100, 900, 120, 1100}}},
        .floors = {{"Inn", 1, UPSTAIRS.x, UPSTAIRS.y}},
        .stairs = {{"Inn", 0, 1, {200, 3200, 600, 3300}, Side::East}},
    };
}

}  // namespace ithmoor::client
