#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/named_enum.h"
#include "world/map/vocabulary.h"

namespace ithmoor::world::map {

/// One collision rectangle on the map.
struct Solid {
    Rect rect;
    std::uint16_t height = 0;  ///< Its top above the floor; 0 blocks at every height.

    bool operator==(const Solid&) const = default;
};

namespace solid {

ITHMOOR_NAMED_ENUM(Shape, Box, Disc);

/// A box or a disc in an object's own frame.
struct Part {
    Cm dx = 0;                 ///< The centre, along the object's x.
    Cm dz = 0;                 ///< The centre, along the object's y, which the scene calls z.
    Cm w = 0;                  ///< The size along x, or the diameter.
    Cm d = 0;                  ///< The size along y. A disc repeats its diameter.
    std::uint16_t height = 0;  ///< The top above the floor; 0 blocks at every height.
    Shape shape = Shape::Box;
};

using Parts = std::span<const Part>;

/// A view of a constant table. Only a herb patch has no parts.
[[nodiscard]] Parts prop_parts(PropKind kind, std::uint8_t variant);

/// The parts of a decorative piece, or nothing for a name that has none of its own.
[[nodiscard]] std::optional<Parts> piece_parts(std::string_view name, std::uint8_t variant);

/// The kind with exactly this name.
[[nodiscard]] std::optional<PropKind> prop_kind(std::string_view name);

/// The rectangles that stand in for the parts of an object at (x, y), in centimetres, part by part. The angle is in
/// radians, anticlockwise on a map with north at the top. Discs and tilted boxes are cut into strips.
[[nodiscard]] std::vector<Solid> place(Parts parts, double x, double y, double angle);

}  // namespace solid

/// The solids of a prop where it stands.
[[nodiscard]] std::vector<Solid> prop_solids(const Prop& prop);

/// The obstacle that a solid of a prop or of a piece becomes.
[[nodiscard]] inline Obstacle to_obstacle(const Solid& solid) {
    return {.rect = solid.rect, .kind = ObstacleKind::Prop, .height = solid.height};
}

}  // namespace ithmoor::world::map
