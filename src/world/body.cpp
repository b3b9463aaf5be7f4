/*
 * Checks a straight step against circles round nearby bodies and bends it along those that it
 * would push into. `resolve_step` deals with one blocker at a time, in the order of the list, and
 * asks `pushes_into_at` about the bodies again after each bend, since a new target may run into
 * another.
 */
#include "world/body.h"

#include <algorithm>
#include <cmath>

namespace ithmoor::world::body {
namespace {

constexpr int MOST_DEFLECTIONS = 4;

/// Any nearer, and there is no telling in which direction a body lies.
constexpr double LEAST_DISTANCE_CM = 0.000001;

double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double length(Point vector) { return std::hypot(vector.x, vector.y); }

}  // namespace

Step resolve_step(std::span<const Nearby> bodies, std::span<const Id> ignore, bool can_pass, Point from, Point to) {
    Point target = to;
    // Holds `target` by reference, so the same test follows the step as it is bent.
    const auto blocks = [&](const Nearby& other) {
        return std::find(ignore.begin(), ignore.end(), other.id) == ignore.end() &&
               pushes_into_at(from, target, other.centre, BODY_DISTANCE_CM);
    };
    for (int deflection = 0; deflection < MOST_DEFLECTIONS; ++deflection) {
        const auto blocker = std::find_if(bodies.begin(), bodies.end(), blocks);
        if (blocker == bodies.end()) return {.end = target};
        // The bodies before `blocker` were just found clear, so only those after it can spoil its
        // being alone.
        if (can_pass && std::none_of(blocker + 1, bodies.end(), blocks)) return {.passed = blocker->id, .end = target};

        const Point toward = blocker->centre - from;
        const double distance = length(toward);
        if (distance < LEAST_DISTANCE_CM) break;
        // Takes away only the part of the step that heads for the blocker: from (0, 0) to (10, 10)
        // with a body at (50, 0), `approach` is 10 and the target becomes (0, 10).
        const double approach = std::max(0.0, dot(target - from, toward) / distance);
        target = target - approach * toward / distance;
    }
    // The last bend has not been tested yet.
    return {.end = std::any_of(bodies.begin(), bodies.end(), blocks) ? from : target};
}

bool pushes_into_at(Point from, Point to, Point centre, double radius) {
    const Point move = to - from;
    const double move_squared = dot(move, move);
    // Also keeps the division below from dividing by zero.
    if (move_squared == 0) return false;

    const Point toward = centre - from;
    const double nearest_along = dot(move, toward) / move_squared;
    // Moving away or squarely sideways is allowed even within the radius, so overlapping bodies
    // can part.
    if (nearest_along <= 0) return false;

    // Capped at 1, because the move ends at `to`.
    const Point miss = toward - std::min(nearest_along, 1.0) * move;
    const double miss_squared = dot(miss, miss);
    return miss_squared < radius * radius && miss_squared < dot(toward, toward);
}

bool touching_at(Point a, Point b) { return length(a - b) < BODY_DISTANCE_CM; }

}  // namespace ithmoor::world::body
