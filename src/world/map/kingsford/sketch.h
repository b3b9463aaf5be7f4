#pragma once

#include "world/map/furniture.h"

namespace ithmoor::world::map::kingsford::buildings {

/// The furniture of one room as it is being planned, with the patterns that many plans share.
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

}  // namespace ithmoor::world::map::kingsford::buildings
