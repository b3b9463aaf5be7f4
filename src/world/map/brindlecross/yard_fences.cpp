#include <cmath>

#include "world/map/brindlecross/yards.h"

// The middle of a run often falls on half a centimetre. Folding the constants of a sum here would round it the other
// way, and the fence would no longer stand where the server has it.

namespace ithmoor::world::map::brindlecross::yards {
namespace {

using market::Piece;

constexpr double THICKNESS = 0.16;
constexpr double INSET = THICKNESS / 2;
constexpr double SHORTEST_RUN = 0.5;
constexpr double HALF_GATE = 1.4;
constexpr double POST_SIZE = 0.3;

/// The middle line of one side's fence: a stretch of x for a north or south side, of y for the others.
struct Line {
    bool along_x;
    double across;  ///< The other coordinate.
    double start;
    double end;

    /// A piece whose centre is on the line.
    [[nodiscard]] Piece piece_at(std::string_view name, double along, double rot, double w, double d) const {
        return {name, snapped(along_x ? along : across), snapped(along_x ? across : along), rot, w, d};
    }
};

/// The north and south fences cover the corners, and the other two fit between them.
Line line_of(const Yard& yard, Side side) {
    const double west = yard.x0 + INSET;
    const double north = yard.y0 + INSET;
    const double east = yard.x1 - INSET;
    const double south = yard.y1 - INSET;
    if (is_north_or_south(side)) return {true, side == Side::North ? north : south, west, east};
    return {false, side == Side::West ? west : east, north + THICKNESS, south - THICKNESS};
}

void add_run(const Line& line, double from, double to, std::vector<Piece>& pieces) {
    const double length = std::abs(to - from);
    if (length < SHORTEST_RUN) return;
    pieces.push_back(
        line.piece_at("fence_run", (from + to) * 0.5, line.along_x ? 0 : 1.57, snapped(length), THICKNESS));
}

void add_gated_runs(const Line& line, std::vector<Piece>& pieces) {
    const double middle = (line.start + line.end) * 0.5;
    const double first_post = middle - HALF_GATE - POST_SIZE / 2;
    const double second_post = middle + HALF_GATE + POST_SIZE / 2;
    add_run(line, line.start, first_post, pieces);
    add_run(line, second_post, line.end, pieces);
    for (const double post : {first_post, second_post}) {
        pieces.push_back(line.piece_at("gate_post", post, 0, POST_SIZE, POST_SIZE));
    }
}

}  // namespace

void fences(const Yard& yard, std::vector<Piece>& pieces) {
    for (const Side side : enum_values<Side>) {
        if ((yard.fence & fence_bit(side)) == 0) continue;
        const Line line = line_of(yard, side);
        if (side == yard.gate) {
            add_gated_runs(line, pieces);
        } else {
            add_run(line, line.start, line.end, pieces);
        }
    }
}

}  // namespace ithmoor::world::map::brindlecross::yards
