/*
 * Rolls a random town map, and spots on it to stand on. A `Jumbler` fixes one centre, which
 * becomes the spawn, and scatters rectangles and props round it. Names, levels and offsets come
 * from small sets and ranges, so that doors, floors and stairs often refer to the same building by
 * chance. `spot_in` reads the spawn and the floors back from the finished layout.
 */
#include "soak/layouts.h"

#include <algorithm>

#include "world/layouts.h"

namespace ithmoor::soak {
namespace {

using namespace protocol;
using world::HIGHEST;
using world::LOWEST;

// The town's parts and the spots in it are drawn round the same point with this same reach, so
// that they meet.
constexpr std::int32_t TOWN_REACH_CM = 1500;

class Jumbler {
public:
    explicit Jumbler(world::Dice& dice)
        : dice_(dice), centre_{dice.among({0, 0, 30'000, LOWEST, HIGHEST}), dice.among({0, 0, LOWEST, HIGHEST})} {}

    MapLayout layout() {
        // Members in braces are initialized in the order written, so moving one changes what the
        // same dice give to those after it.
        return {
            .name = dice_.among({"brindlecross", "jumble"}),
            .bounds = dice_.one_in(8) ? rect() : world::square_round(centre_, dice_.among({1000, 8000, 200'000})),
            .obstacles = some(40,
                              [&] {
                                  return Obstacle{rect(), any<ObstacleKind>(), name(), height()};
                              }),
            .areas = some(3,
                          [&] {
                              return Area{rect(), any<AreaKind>(), name()};
                          }),
            .landmarks = some(8,
                              [&] {
                                  return Landmark{name(), rect(), number(0, 900), any<Side>()};
                              }),
            .surfaces = some(3,
                             [&] {
                                 return Surface{rect(), any<SurfaceKind>()};
                             }),
            .props = some(8,
                          [&] {
                              // About half the props are moved to where `offset` also puts upper
                              // floors. The sum wraps, because the centre may be `LOWEST` or
                              // `HIGHEST`.
                              return Prop{any<PropKind>(), wrapping_add(pos().x, offset()), pos().y};
                          }),
            .spawn = centre_,
            .doors = some(8,
                          [&] {
                              return Door{name(), rect(), any<Side>()};
                          }),
            .floors = some(8,
                           [&] {
                               return Floor{name(), level(), offset(), offset()};
                           }),
            .stairs = some(16,
                           [&] {
                               return Stair{name(), level(), level(), rect(), any<Side>()};
                           }),
        };
    }

private:
    template <class Make>
    std::vector<std::invoke_result_t<Make>> some(std::int32_t most, Make make) {
        std::vector<std::invoke_result_t<Make>> made(dice_.between(0, most));
        std::generate(made.begin(), made.end(), make);
        return made;
    }

    template <NamedEnum Enum>
    Enum any() {
        return dice_.among(enum_values<Enum>);
    }

    // One number in 25 ignores the range given, so callers cannot count on `min` and `max`.
    std::int32_t number(std::int32_t min, std::int32_t max) {
        if (dice_.one_in(25)) return dice_.among({LOWEST, HIGHEST, wrap<std::int32_t>(dice_.bits())});
        return dice_.between(min, max);
    }

    std::int32_t level() { return number(0, 2); }
    // Apart from 0 and the absurd ones, offsets differ by at most 1000, less than `TOWN_REACH_CM`,
    // so shifted storeys overlap one another.
    std::int32_t offset() { return dice_.one_in(2) ? 0 : number(300'000, 301'000); }
    std::uint16_t height() { return dice_.among<std::uint16_t>({0, 10, 45, 90, 65'535}); }
    std::string name() { return dice_.among({"inn", "inn", "bank", "bridge", "town_wall", "stair_inn", ""}); }
    Pos pos() { return dice_.near(centre_, TOWN_REACH_CM); }

    Rect rect() {
        const Pos middle = pos();
        const std::int32_t longest = dice_.among({200, 200, 800, 3000});
        // Sizes start at -10, so some are zero or negative. The width is drawn ahead of the call,
        // because the order in which arguments are evaluated is unspecified and would decide which
        // draw becomes the width.
        const std::int32_t width = number(-10, longest);
        return Rect::centered(middle.x, middle.y, width, number(-10, longest));
    }

    world::Dice& dice_;
    Pos centre_;
};

}  // namespace

MapLayout jumbled_layout(world::Dice& dice) { return Jumbler(dice).layout(); }

Pos spot_in(const MapLayout& layout, world::Dice& dice) {
    const Pos spot = dice.near(layout.spawn, TOWN_REACH_CM);
    if (layout.floors.empty() || dice.one_in(2)) return spot;
    const Floor floor = dice.among(layout.floors);
    // A spot at x 120 on a floor with a `dx` of 300,500 comes to x 300,620.
    return {wrapping_add(spot.x, floor.dx), wrapping_add(spot.y, floor.dy)};
}

}  // namespace ithmoor::soak
