#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "world/map/furniture.h"
#include "world/map/vocabulary.h"

namespace ithmoor::world::map {

/// A walled building with one door, in metres.
struct Building {
    std::string_view name;
    double x = 0;  ///< The centre.
    double y = 0;
    double width = 0;  ///< Along x, between the middles of the walls.
    double depth = 0;
    double height = 0;
    Side door = Side::North;
};

/// Where a prop stands.
struct Spot {
    Cm x = 0;
    Cm y = 0;
    Turns turns = 0;
};

/// The variant of a prop that is given none: a hash of its position, so that neighbours differ.
[[nodiscard]] std::uint8_t position_variant(Cm x, Cm y);

/// Whether a building has a narrow arch in place of a door that takes `third`, a third of its wall.
[[nodiscard]] bool is_arched(std::string_view name, Cm third);

/// A map under construction. It only ever appends, and the order of the calls is part of the map: the server builds
/// the same lists, and props and doors are known by their index.
class Builder {
public:
    Builder(std::string_view name, const Rect& bounds, Pos spawn, FurnitureRule furniture);

    /// Later surfaces cover earlier ones.
    void surface(SurfaceKind kind, const Rect& rect);

    /// A dirt road along a line of points, of a width in metres.
    void road(std::span<const MetrePoint> points, double width);

    /// A named zone.
    void area(std::string_view label, const Rect& rect, AreaKind kind);

    /// A landmark without height, such as a square or a bridge.
    void place(std::string_view name, const Rect& rect, Side door);

    void obstacle(Obstacle obstacle);
    void water(std::string_view label, const Rect& rect);
    void wall(std::string_view label, const Rect& rect);
    void walls(std::string_view label, std::initializer_list<Rect> rects);

    /// A solid block and its landmark, of a height in metres.
    void tower(std::string_view name, const Rect& rect, Side door, double height);

    /// The door, the walls, the landmark and the furniture of a building. Gives the outer edge of its walls.
    Rect building(const Building& building);

    /// A prop and the obstacles of its collision parts.
    void prop_variant(PropKind kind, Spot spot, std::uint8_t variant);

    /// As `prop_variant`, with the variant of the position.
    void prop(PropKind kind, Spot spot);
    void props(PropKind kind, std::initializer_list<Spot> spots);
    void props_variant(PropKind kind, std::uint8_t variant, std::initializer_list<Spot> spots);

    void floor(protocol::Floor floor);
    void stair(protocol::Stair stair);

    /// Whether a point is on a road or on a verge of this width.
    [[nodiscard]] bool near_road(Pos point, Cm verge) const;

    /// Whether an obstacle reaches into a circle.
    [[nodiscard]] bool near_obstacle(Pos centre, Cm radius) const;

    /// Whether an obstacle reaches into a rectangle. One that only touches it does not.
    [[nodiscard]] bool is_obstructed(const Rect& rect) const;

    /// The first landmark with exactly this name, or null. Adding to the map ends the pointer.
    [[nodiscard]] const Landmark* landmark(std::string_view name) const;

    /// What has been built so far. Adding to the map ends every reference into its lists.
    [[nodiscard]] const MapLayout& layout() const { return layout_; }

    [[nodiscard]] MapLayout finish() && { return std::move(layout_); }

private:
    void add_walls_and_door(std::string_view name, const Rect& footprint, Side door);
    void add_landmark(std::string_view name, const Rect& rect, Side door, double height);

    MapLayout layout_;
    FurnitureRule furniture_;
    std::vector<Rect> roads_;
};

}  // namespace ithmoor::world::map
