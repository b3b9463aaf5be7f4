/*
 * Adds an upper storey to a building by finding a place for a straight flight of stairs and then
 * furnishing a shifted copy of the floor around it. For each name, `add_one` reads the landmark,
 * derives the free space, and takes the first stairwell plan that fits. Only then does it add
 * walls, furniture, the floor and the two stair links to the builder. All planning uses
 * ground-floor coordinates, and the shift is applied as things are handed over. The stairwell
 * search tests what already stands in the builder, so the ground floor must be furnished first.
 */
#include "world/map/upstairs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "world/floors.h"
#include "world/map/upstairs_furniture.h"

namespace ithmoor::world::map::upstairs {
namespace {

/// An upper storey is a copy of its building, so far to the east that it lies off the map.
constexpr Cm STOREY_SHIFT = 200000;
constexpr std::int32_t GROUND_LEVEL = 0;
constexpr std::int32_t UPPER_LEVEL = 1;

constexpr Cm FLIGHT_LENGTH = 360;
constexpr Cm FLIGHT_WIDTH = 110;
constexpr Cm FLIGHT_GAP_TO_WALL = 20;
// At least the 12 cm of a stair wall, so that the search also clears the ground the walls will
// take. Above `FLIGHT_GAP_TO_WALL` the widened flight would reach past the room's wall.
constexpr Cm FLIGHT_MARGIN = 16;
constexpr Cm LANDING_SIZE = 150;
constexpr Cm CANDIDATE_STEP = 50;
constexpr Cm STAIR_WALL_THICKNESS = 12;

constexpr Cm HALF_CORRIDOR = 200;
constexpr Cm HALF_CENTRAL_SQUARE = 220;
constexpr Cm FURNITURE_MARGIN = 20;
// Comes on top of `FURNITURE_MARGIN`, so a piece keeps 72 cm from the flight in all.
constexpr Cm FURNITURE_GAP_TO_FLIGHT = 52;

/// The inside of a building, in ground-floor coordinates. Both storeys have this shape.
struct Storey {
    Storey(const Rect& outside, Side door)
        : frame{outside.center(), door},
          inside(grown(outside, -floors::ROOM_INSET_CM)),
          room(Room::filling(inside, door)),
          corridor(frame.rect({-HALF_CORRIDOR, -room.half_depth, HALF_CORRIDOR, 0})),
          central_square(frame.rect(square_round({0, 0}, HALF_CENTRAL_SQUARE))) {}

    /// The way from the door to the middle of the room stays free.
    [[nodiscard]] bool is_in_the_way(const Rect& rect) const {
        return overlap(rect, corridor) || overlap(rect, central_square);
    }

    [[nodiscard]] bool has_space_for(const Rect& rect) const { return encloses(inside, rect) && !is_in_the_way(rect); }

    // The order of these fields matters: members are initialised as declared, and the later ones
    // are computed from `frame`, `inside` and `room`.
    Frame frame;
    Rect inside;
    Room room;
    Rect corridor;
    Rect central_square;
};

/// A possible stairwell, on the map.
struct Plan {
    Rect flight;
    Rect foot;
    Rect head;
    Side climb;
};

// The wall with the door is not among them. The order of preference is set by the loop in
// `candidates`.
enum class Wall { Back, Left, Right };

/// A rectangle of the room's plan: from `start` to `end` along a wall, and `gap` away from it.
Rect beside(Wall wall, Room room, Cm start, Cm end, Cm gap, Cm width) {
    // With a half depth of 500, a gap of 20 and a width of 110, the strip runs from y = 370 to y =
    // 480.
    if (wall == Wall::Back) return {start, room.half_depth - gap - width, end, room.half_depth - gap};
    if (wall == Wall::Left) return {gap - room.half_width, start, gap + width - room.half_width, end};
    return {room.half_width - gap - width, start, room.half_width - gap, end};
}

/// Every straight flight along a wall with a landing at both ends, in order of preference.
std::vector<Plan> candidates(const Storey& storey) {
    const Frame& frame = storey.frame;
    const Room room = storey.room;
    std::vector<Plan> plans;
    for (const Wall wall : {Wall::Back, Wall::Left, Wall::Right}) {
        // Holds back a landing at each end of the wall. With a half width of 600 the reach is 450,
        // and the flight starts at -450, -400 and so on up to 50. A wall shorter than 660 gives no
        // candidate.
        const Cm reach = (wall == Wall::Back ? room.half_width : room.half_depth) - LANDING_SIZE;
        // The direction in which `start` grows, east or south in the room's plan, turned with the
        // door to give a side on the map.
        const Side forward = turned(wall == Wall::Back ? Side::East : Side::South, turns_of(frame.door));
        for (Cm start = -reach; start + FLIGHT_LENGTH <= reach; start += CANDIDATE_STEP) {
            const Cm end = start + FLIGHT_LENGTH;
            const Rect flight = frame.rect(beside(wall, room, start, end, FLIGHT_GAP_TO_WALL, FLIGHT_WIDTH));
            const Rect before = frame.rect(beside(wall, room, start - LANDING_SIZE, start, 0, LANDING_SIZE));
            const Rect after = frame.rect(beside(wall, room, end, end + LANDING_SIZE, 0, LANDING_SIZE));
            // Each flight is offered twice, climbing forward and then backward, with foot and head
            // exchanged.
            plans.push_back({.flight = flight, .foot = before, .head = after, .climb = forward});
            plans.push_back({.flight = flight, .foot = after, .head = before, .climb = opposite(forward)});
        }
    }
    return plans;
}

// Returns the first plan that fits, so the order of `candidates` decides. The flight is tested
// with its margin, the landings without.
std::optional<Plan> find_stairwell(const Builder& builder, const Storey& storey) {
    for (const Plan& plan : candidates(storey)) {
        const Rect flight = grown(plan.flight, FLIGHT_MARGIN);
        const bool fits =
            storey.has_space_for(flight) && storey.has_space_for(plan.foot) && storey.has_space_for(plan.head);
        // The head landing is upstairs, where nothing stands yet.
        if (fits && !builder.is_obstructed(flight) && !builder.is_obstructed(plan.foot)) return plan;
    }
    return std::nullopt;
}

// The walls lie outside the flight along its two long sides, and the ends stay open. A flight {0,
// 0, 360, 110} that climbs east gets {0, -12, 360, 0} and {0, 110, 360, 122}.
std::array<Rect, 2> side_walls(const Plan& plan) {
    const auto [west, north, east, south] = plan.flight;
    if (is_north_or_south(plan.climb)) {
        return {{{west - STAIR_WALL_THICKNESS, north, west, south}, {east, north, east + STAIR_WALL_THICKNESS, south}}};
    }
    return {{{west, north - STAIR_WALL_THICKNESS, east, north}, {west, south, east, south + STAIR_WALL_THICKNESS}}};
}

void add_stair_walls(Builder& builder, const std::string& building, const Plan& plan) {
    for (const Rect& wall : side_walls(plan)) {
        builder.walls("stair_" + building, {wall, floors::shifted(wall, STOREY_SHIFT, 0)});
    }
}

// Tests a piece at its ground-floor position, before the shift. Only the head landing counts here,
// as the foot is on the floor below.
bool furniture_fits(const Storey& storey, const Plan& plan, PropKind kind, Pos at, Turns turns) {
    Footprint size = footprint_of(kind);
    // An odd number of quarter turns lays the piece across, so an 80 by 50 chest claims 50 by 80.
    if (turns % 2 != 0) std::swap(size.width, size.depth);
    const Rect space = grown(Rect::centered(at.x, at.y, size.width, size.depth), FURNITURE_MARGIN);
    return !overlap(space, grown(plan.flight, FURNITURE_GAP_TO_FLIGHT)) && !overlap(space, plan.head) &&
           !storey.is_in_the_way(space) &&
           storey.inside.contains_circle(at.x, at.y, std::min(size.width, size.depth) / 2);
}

// A piece that does not fit is left out; no other place is tried for it.
void add_furniture(Builder& builder, std::string_view building, const Storey& storey, const Plan& plan) {
    for (const FurnitureItem& item : furniture(building, storey.room)) {
        const Pos at = storey.frame.point({item.x, item.y});
        const Turns turns = storey.frame.turns(item.turns);
        if (furniture_fits(storey, plan, item.kind, at, turns)) {
            builder.prop(item.kind, {at.x + STOREY_SHIFT, at.y, turns});
        }
    }
}

void add_one(Builder& builder, const std::string& building) {
    const Landmark* landmark = builder.landmark(building);
    if (landmark == nullptr) return;
    const Storey storey{landmark->rect, landmark->door};
    const std::optional<Plan> plan = find_stairwell(builder, storey);
    // Nothing has been added to the builder up to here, so a building without a stairwell stays as
    // it was.
    if (!plan) return;

    add_stair_walls(builder, building, *plan);
    add_furniture(builder, building, storey, *plan);
    builder.floor({.building = building, .level = UPPER_LEVEL, .dx = STOREY_SHIFT, .dy = 0});
    // One link for each way. Both use the same unshifted flight, and the way down runs opposite to
    // the climb.
    builder.stair({building, GROUND_LEVEL, UPPER_LEVEL, plan->flight, plan->climb});
    builder.stair({building, UPPER_LEVEL, GROUND_LEVEL, plan->flight, opposite(plan->climb)});
}

}  // namespace

void add(Builder& builder, std::span<const std::string_view> names) {
    for (const std::string_view name : names) add_one(builder, std::string{name});
}

}  // namespace ithmoor::world::map::upstairs
