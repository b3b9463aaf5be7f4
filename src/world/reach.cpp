#include "world/reach.h"

#include <algorithm>

namespace ithmoor::world::reach {

// Liang and Barsky's clipping: the stretch of the segment, from 0 to 1, that lies between each pair of edges.
bool crosses(Pos a, Pos b, const Rect& rect) {
    if (!touch(spanning(a, b), rect)) return false;

    double enters = 0;
    double leaves = 1;
    const auto clip = [&](double from, double to, double min, double max) {
        // A segment that runs along these edges lies between them, or its box would have missed.
        if (from == to) return;
        const double at_min = (min - from) / (to - from);
        const double at_max = (max - from) / (to - from);
        enters = std::max(enters, std::min(at_min, at_max));
        leaves = std::min(leaves, std::max(at_min, at_max));
    };
    clip(a.x, b.x, rect.min_x, rect.max_x);
    clip(a.y, b.y, rect.min_y, rect.max_y);
    return enters <= leaves;
}

}  // namespace ithmoor::world::reach
