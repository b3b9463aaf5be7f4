#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "world/map/vocabulary.h"

// Interiors are drawn on a plan whose origin is the middle of the room, with the door at the top: x runs from the left
// wall to the right wall, and y from the front wall, which holds the door, to the back wall.

namespace ithmoor::world::map {

/// Where a building's plan lies on the map.
struct Frame {
    Pos centre;
    Side door = Side::North;

    /// The map point of a point of the plan.
    [[nodiscard]] Pos point(Pos local) const;

    /// The map rectangle of a rectangle of the plan.
    [[nodiscard]] Rect rect(const Rect& local) const;

    /// The turns on the map of something that has these on the plan.
    [[nodiscard]] Turns turns(Turns local) const { return wrapping_add(local, turns_of(door)); }
};

/// The distances from the middle of a room to the inner faces of its walls.
struct Room {
    Cm half_width = 0;  ///< Along the wall with the door.
    Cm half_depth = 0;

    /// The room that fills a rectangle of the map.
    [[nodiscard]] static Room filling(const Rect& inside, Side door);
};

/// A coordinate on the plan that may follow a wall: `left(55)` stays 55 cm from the left wall of any room, and a plain
/// number counts from the middle.
class Offset {
public:
    enum class From : std::int8_t { LowWall = -1, Middle = 0, HighWall = 1 };

    constexpr Offset(Cm shift, From from = From::Middle) : shift_(shift), from_(from) {}

    [[nodiscard]] constexpr Offset operator+(Cm shift) const { return {shift_ + shift, from_}; }
    [[nodiscard]] constexpr Offset operator-(Cm shift) const { return {shift_ - shift, from_}; }

    /// The coordinate between walls at minus and plus `half_size`.
    [[nodiscard]] constexpr Cm within(Cm half_size) const { return static_cast<Cm>(from_) * half_size + shift_; }

private:
    Cm shift_;
    From from_;
};

[[nodiscard]] constexpr Offset left(Cm gap) { return {gap, Offset::From::LowWall}; }
[[nodiscard]] constexpr Offset right(Cm gap) { return {-gap, Offset::From::HighWall}; }
[[nodiscard]] constexpr Offset front(Cm gap) { return {gap, Offset::From::LowWall}; }
[[nodiscard]] constexpr Offset back(Cm gap) { return {-gap, Offset::From::HighWall}; }

/// A piece of furniture on the plan of one room.
struct FurnitureItem {
    PropKind kind{};
    Cm x = 0;
    Cm y = 0;
    Turns turns = 0;

    bool operator==(const FurnitureItem&) const = default;
};

using Furniture = std::vector<FurnitureItem>;

/// The furniture of one room as it is being planned, with the patterns that many plans share. It places items in a
/// room of any size: an `Offset` that follows a wall stays as far from it.
class Sketch {
public:
    explicit Sketch(Room room) : room_(room) {}

    void add(PropKind kind, Offset x, Offset y, Turns turns = 0);

    /// Items spread evenly across the room, the outermost `reach` from the middle.
    void row(int count, PropKind kind, Cm reach, Offset y);

    /// As many shelves as the room is wide enough for, from one to `most`, with their backs on a line.
    void back_shelves(int most, Offset line = back(0));

    /// A shelf against each side wall.
    void side_shelves(Offset y);

    struct Series {
        Offset first;
        Cm step;
        int count;
    };

    /// A grid of tables, column by column.
    void tables(Series columns, Series rows);

    [[nodiscard]] Furniture finish() && { return std::move(items_); }

private:
    Room room_;
    Furniture items_;
};

/// Furnishes a room of any size.
using Draw = void (*)(Sketch& room);

/// The furniture of every building of one base name.
struct Plan {
    std::string_view base_name;
    Draw draw;
};

/// The name without its number: "home_11" gives "home".
[[nodiscard]] std::string_view base_name(std::string_view name);

/// The plan for the base name of a building, or null.
[[nodiscard]] const Plan* find_plan(std::span<const Plan> plans, std::string_view name);

[[nodiscard]] Furniture drawn(Draw draw, Room room);

/// The furniture that a table of plans has for a building. Empty when it has none.
[[nodiscard]] Furniture furnish(std::span<const Plan> plans, std::string_view name, Room room);

/// One room to live in, the same in every town: a bed, a hearth, a chest and a table.
void home(Sketch& room);

/// A town's way of furnishing its buildings.
using FurnitureRule = Furniture (*)(std::string_view name, Room room);

}  // namespace ithmoor::world::map
