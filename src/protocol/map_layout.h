#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/enums.h"
#include "protocol/geometry.h"
#include "protocol/schema.h"

namespace ithmoor::protocol {

/// Whether a door is open: the one thing in a layout that changes while a map is played.
class DoorFlag {
public:
    constexpr DoorFlag() = default;
    constexpr explicit DoorFlag(bool open) : open_(open) {}

    [[nodiscard]] bool get() const { return open_; }
    void set(bool open) { open_ = open; }

    static auto fields(auto& self) { return std::tie(self.open_); }

private:
    bool open_ = false;
};

struct Obstacle {
    Rect rect;
    ObstacleKind kind{};
    std::optional<std::string> label;  ///< What it belongs to, such as a wall's building.
    std::uint16_t height = 0;  ///< Its top above the storey's floor. 0 blocks at every height and is never stood on.
    static auto fields(auto& self) { return std::tie(self.rect, self.kind, self.label, self.height); }
};

/// A named zone.
struct Area {
    Rect rect;
    AreaKind kind{};
    std::string label;
    static auto fields(auto& self) { return std::tie(self.rect, self.kind, self.label); }
};

/// A building or a place. Whatever refers to a building means the first landmark of that name.
struct Landmark {
    std::string name;
    Rect rect;  ///< For a building, the outer edge of its walls.
    std::int32_t height = 0;
    Side door{};
    static auto fields(auto& self) { return std::tie(self.name, self.rect, self.height, self.door); }
};

/// A patch of ground.
struct Surface {
    Rect rect;
    SurfaceKind kind{};
    static auto fields(auto& self) { return std::tie(self.rect, self.kind); }
};

/// A placed object. What blocks of it is among the obstacles.
struct Prop {
    PropKind kind{};
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint8_t rot = 0;      ///< Quarter turns.
    std::uint8_t variant = 0;  ///< Which model of the kind.
    static auto fields(auto& self) { return std::tie(self.kind, self.x, self.y, self.rot, self.variant); }
};

/// Messages name a door by its index in the layout.
struct Door {
    std::string building;
    Rect rect;  ///< The gap in the wall, which blocks while the door is shut.
    Side side{};
    bool locked = false;
    DoorFlag open;
    static auto fields(auto& self) { return std::tie(self.building, self.rect, self.side, self.locked, self.open); }
};

/// An upper storey: a copy of its building's footprint, moved by (dx, dy) to lie outside the map's bounds.
struct Floor {
    std::string building;
    std::int32_t level = 0;  ///< 1 is the first above the ground.
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    static auto fields(auto& self) { return std::tie(self.building, self.level, self.dx, self.dy); }
};

/// A flight from storey `level` to storey `to`.
struct Stair {
    std::string building;
    std::int32_t level = 0;
    std::int32_t to = 0;
    Rect rect;    ///< In the ground plan, whatever the storey.
    Side side{};  ///< The direction of travel that leads to `to`.
    static auto fields(auto& self) { return std::tie(self.building, self.level, self.to, self.rect, self.side); }
};

/// One town, in centimetres. The order of each list is part of the data: rules take the first entry that matches.
struct MapLayout {
    std::string name;  ///< The map's id.
    Rect bounds;       ///< The ground plan.
    std::vector<Obstacle> obstacles;
    std::vector<Area> areas;
    std::vector<Landmark> landmarks;
    std::vector<Surface> surfaces;
    std::vector<Prop> props;
    Pos spawn;
    std::vector<Door> doors;
    std::vector<Floor> floors;
    std::vector<Stair> stairs;
    static auto fields(auto& self) {
        return std::tie(self.name, self.bounds, self.obstacles, self.areas, self.landmarks, self.surfaces, self.props,
                        self.spawn, self.doors, self.floors, self.stairs);
    }
};

}  // namespace ithmoor::protocol
