/*
 * Gathers a map piece by piece into one MapLayout. Callers add roads, buildings, props and the
 * rest, and the larger calls break down into the smaller ones: a building becomes walls, a door, a
 * landmark and furniture props, and a prop brings its own obstacles. The obstacle list is shared
 * by walls, water and props, and the near and obstructed queries look only at what has been added
 * so far, so ask them after placing whatever they should notice.
 */
#include "world/map/builder.h"

#include <algorithm>
#include <string>

#include "world/map/roads.h"
#include "world/map/solid.h"

namespace ithmoor::world::map {
namespace {

/// Walls are centred on the edges of the footprint.
constexpr Cm HALF_WALL = 30;

/// One wall of a building: a stretch of x for a north or south wall, of y for the others.
struct Wall {
    Side side;
    Cm line;  ///< The other coordinate, in the middle of the wall's thickness.
    Cm start;
    Cm end;

    // Gives a rectangle 60 cm thick around the wall's line. For a north wall with line -500, from
    // 0 to 300, it is x 0 to 300 and y -530 to -470.
    [[nodiscard]] Rect between(Cm from, Cm to) const {
        return is_north_or_south(side) ? Rect{from, line - HALF_WALL, to, line + HALF_WALL}
                                       : Rect{line - HALF_WALL, from, line + HALF_WALL, to};
    }
};

// Half of the opening, since the caller measures out from the middle of the wall. A wall of 1500
// has a third of 500: an ordinary building gets a half of 250, while a bank gets 38 percent, 190,
// raised to 240 and halved to 120. An arch needs a third of at least 400, so even the widest one
// is narrower than the third.
Cm half_door_width(std::string_view name, Cm wall_length) {
    constexpr Cm NARROWEST_ARCH = 240;
    constexpr Cm WIDEST_ARCH = 290;
    const Cm third = wall_length / 3;
    return (is_arched(name, third) ? std::clamp(third * 38 / 100, NARROWEST_ARCH, WIDEST_ARCH) : third) / 2;
}

}  // namespace

// The multiplications wrap, so far-off coordinates cannot overflow, and floor_mod keeps negative
// values within 0 to 250, which fits the byte. For x 100 and y 200 this is 3100 ^ 3400 = 340, and
// 340 modulo 251 gives 89.
std::uint8_t position_variant(Cm x, Cm y) {
    return static_cast<std::uint8_t>(floor_mod(wrapping_mul(x, 31) ^ wrapping_mul(y, 17), 251));
}

// Numbered buildings count too, as the number is stripped first. A wall of 1200 just qualifies; at
// 1199 the third rounds down to 399 and the door stays full width.
bool is_arched(std::string_view name, Cm third) {
    const std::string_view base = base_name(name);
    return third >= 400 && (base == "bank" || base == "shrine" || base == "granary" || base == "watch_house");
}

// The furniture rule is a plain function pointer that building calls without a check, so it must
// not be null if any building is added.
Builder::Builder(std::string_view name, const Rect& bounds, Pos spawn, FurnitureRule furniture)
    : layout_{.name = std::string{name}, .bounds = bounds, .spawn = spawn}, furniture_(furniture) {}

void Builder::surface(SurfaceKind kind, const Rect& rect) { layout_.surfaces.push_back({rect, kind}); }

// Each piece is kept twice: as a surface to show and in roads_ for near_road. A DirtRoad added
// directly through surface is not a road to near_road.
void Builder::road(std::span<const MetrePoint> points, double width) {
    for (const Rect& piece : road_pieces(points, width)) {
        roads_.push_back(piece);
        surface(SurfaceKind::DirtRoad, piece);
    }
}

void Builder::area(std::string_view label, const Rect& rect, AreaKind kind) {
    layout_.areas.push_back({rect, kind, std::string{label}});
}

void Builder::place(std::string_view name, const Rect& rect, Side door) { add_landmark(name, rect, door, 0); }

// Walls, water and prop parts all enter the obstacle list here.
void Builder::obstacle(Obstacle obstacle) { layout_.obstacles.push_back(std::move(obstacle)); }

void Builder::water(std::string_view label, const Rect& rect) {
    obstacle({.rect = rect, .kind = ObstacleKind::Water, .label = std::string{label}});
}

void Builder::wall(std::string_view label, const Rect& rect) {
    obstacle({.rect = rect, .kind = ObstacleKind::Wall, .label = std::string{label}});
}

void Builder::walls(std::string_view label, std::initializer_list<Rect> rects) {
    for (const Rect& rect : rects) wall(label, rect);
}

void Builder::tower(std::string_view name, const Rect& rect, Side door, double height) {
    wall(name, rect);
    add_landmark(name, rect, door, height);
}

// With a width of 10 m the walls are centred 500 cm from the middle, their outer faces lie at 530
// and their inner faces at 470. Halving drops an odd centimetre, so 1001 gives a footprint of
// 1000. The furniture is planned for the inner rectangle and comes after the walls in the obstacle
// list.
Rect Builder::building(const Building& building) {
    const Pos centre = to_cm(MetrePoint{building.x, building.y});
    const Cm half_x = to_cm(building.width) / 2;
    const Cm half_y = to_cm(building.depth) / 2;
    const Rect footprint{centre.x - half_x, centre.y - half_y, centre.x + half_x, centre.y + half_y};
    const Rect outside = grown(footprint, HALF_WALL);

    add_walls_and_door(building.name, footprint, building.door);
    add_landmark(building.name, outside, building.door, building.height);

    const Frame frame{centre, building.door};
    const Room room = Room::filling(grown(footprint, -HALF_WALL), building.door);
    for (const FurnitureItem& item : furniture_(building.name, room)) {
        const Pos at = frame.point({item.x, item.y});
        prop(item.kind, {at.x, at.y, frame.turns(item.turns)});
    }
    return outside;
}

// Turns are reduced to 0 to 3 before the solids are worked out, because furniture adds its own
// turns to those of the door and can go past 3.
void Builder::prop_variant(PropKind kind, Spot spot, std::uint8_t variant) {
    const Prop placed{kind, spot.x, spot.y, static_cast<Turns>(spot.turns % 4), variant};
    for (const Solid& solid : prop_solids(placed)) obstacle(to_obstacle(solid));
    layout_.props.push_back(placed);
}

void Builder::prop(PropKind kind, Spot spot) { prop_variant(kind, spot, position_variant(spot.x, spot.y)); }

void Builder::props(PropKind kind, std::initializer_list<Spot> spots) {
    for (const Spot spot : spots) prop(kind, spot);
}

void Builder::props_variant(PropKind kind, std::uint8_t variant, std::initializer_list<Spot> spots) {
    for (const Spot spot : spots) prop_variant(kind, spot, variant);
}

void Builder::floor(protocol::Floor floor) { layout_.floors.push_back(std::move(floor)); }

void Builder::stair(protocol::Stair stair) { layout_.stairs.push_back(std::move(stair)); }

// The grown rectangle keeps square corners, so a point diagonally off a corner counts even when it
// is somewhat farther away than the verge.
bool Builder::near_road(Pos point, Cm verge) const {
    return std::ranges::any_of(roads_, [&](const Rect& piece) { return grown(piece, verge).contains(point); });
}

bool Builder::near_obstacle(Pos centre, Cm radius) const {
    const auto reaches = [&](const Obstacle& other) { return other.rect.overlaps_circle(centre.x, centre.y, radius); };
    return std::ranges::any_of(layout_.obstacles, reaches);
}

bool Builder::is_obstructed(const Rect& rect) const {
    return std::ranges::any_of(layout_.obstacles, [&](const Obstacle& other) { return overlap(other.rect, rect); });
}

// Nothing rejects a repeated name, and a later landmark with the same name cannot be reached
// through this search.
const Landmark* Builder::landmark(std::string_view name) const {
    const auto found = std::ranges::find(layout_.landmarks, name, &Landmark::name);
    return found == layout_.landmarks.end() ? nullptr : &*found;
}

// For a footprint 1000 wide around 0 with an ordinary door to the north, the wall runs from -530
// to 530 and the half door is 166. That leaves walls from -530 to -166 and from 166 to 530 with
// the door between them: five wall obstacles in all.
void Builder::add_walls_and_door(std::string_view name, const Rect& footprint, Side door) {
    // The north and south walls cover the corners, and the other two fit between them.
    const Rect outside = grown(footprint, HALF_WALL);
    const Rect inside = grown(footprint, -HALF_WALL);
    // This order is also the order of the obstacles, so rearranging the rows changes the finished
    // map.
    const Wall sides[] = {
        {Side::North, footprint.min_y, outside.min_x, outside.max_x},
        {Side::South, footprint.max_y, outside.min_x, outside.max_x},
        {Side::West, footprint.min_x, inside.min_y, inside.max_y},
        {Side::East, footprint.max_x, inside.min_y, inside.max_y},
    };
    const Cm half_door = half_door_width(name, is_north_or_south(door) ? footprint.width() : footprint.depth());

    for (const Wall& stretch : sides) {
        if (stretch.side != door) {
            wall(name, stretch.between(stretch.start, stretch.end));
            continue;
        }
        const Cm middle = (stretch.start + stretch.end) / 2;
        wall(name, stretch.between(stretch.start, middle - half_door));
        wall(name, stretch.between(middle + half_door, stretch.end));
        layout_.doors.push_back({.building = std::string{name},
                                 .rect = stretch.between(middle - half_door, middle + half_door),
                                 .side = door});
    }
}

void Builder::add_landmark(std::string_view name, const Rect& rect, Side door, double height) {
    layout_.landmarks.push_back({std::string{name}, rect, to_cm(height), door});
}

}  // namespace ithmoor::world::map
