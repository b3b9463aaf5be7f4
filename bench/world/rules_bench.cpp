/*
 * Times the questions that are asked of a town's map, from single steps, floors and heights to
 * whole routes, and the building of a `Walk`. The cheap questions go through `among_obstacles`,
 * which draws its spots before the loop and then goes round them. The route benchmarks search on a
 * new `NavGrid` in each iteration, so its construction is part of the time. Random spots come from
 * a fixed seed, which keeps runs comparable.
 */
#include <algorithm>
#include <cmath>
#include <ctime>
#include <iterator>
#include <vector>

#include <benchmark/benchmark.h>

#include "world/dice.h"
#include "world/floors.h"
#include "world/map/catalogue.h"
#include "world/nav/grid.h"
#include "world/walk.h"

namespace ithmoor::world {
namespace {

using walk::Walk;

// A power of two, so that the remainder in the timed loop comes down to a cheap mask.
constexpr std::size_t SPOTS = 4096;

Walk walk_in(const char* town) { return Walk(map::by_id(town).value()); }

/// As many copies of a town as the benchmark's argument says, in rows of four. A step should cost the same in any
/// number of them. Sixteen have about as many obstacles as the largest message can bring.
Walk walk_in_copies(benchmark::State& state, const char* town) {
    constexpr std::int32_t per_row = 4;
    const protocol::MapLayout one = map::by_id(town).value();
    protocol::MapLayout all = one;
    // Starts at 1 because `all` already holds the first copy. Copy 6 moves by 6 % 4 = 2 widths and
    // 6 / 4 = 1 depth.
    for (std::int32_t copy = 1; copy < state.range(); ++copy) {
        // Takes its record by value, so `one` stays in place as the pattern for the next copy.
        const auto moved = [&](auto record) {
            record.rect =
                floors::shifted(record.rect, copy % per_row * one.bounds.width(), copy / per_row * one.bounds.depth());
            return record;
        };
        std::ranges::transform(one.obstacles, std::back_inserter(all.obstacles), moved);
        std::ranges::transform(one.doors, std::back_inserter(all.doors), moved);
    }
    // Always four towns by four, however many copies there are, so that only the number of
    // obstacles changes. More than sixteen copies would reach beyond these bounds.
    all.bounds.max_x = one.bounds.min_x + per_row * one.bounds.width();
    all.bounds.max_y = one.bounds.min_y + per_row * one.bounds.depth();
    state.counters["obstacles"] = static_cast<double>(all.obstacles.size());
    return Walk(std::move(all));
}

/// Calls `ask` at spots beside obstacles, where the rules have most to do.
void among_obstacles(benchmark::State& state, const Walk& walk, auto ask) {
    Dice dice(1);
    std::vector<Point> spots(SPOTS);
    // The layout holds the obstacles of all copies, so the spots are spread over all of them.
    for (Point& spot : spots) spot = point_of(dice.near(dice.among(walk.layout().obstacles).rect.center(), 200));
    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ask(spots[next++ % SPOTS]));
}

void can_step(benchmark::State& state, const char* town) {
    const Walk walk = walk_in_copies(state, town);
    // A diagonal step of 8 cm along each axis, about 11 cm in all.
    among_obstacles(state, walk, [&](Point at) { return walk.can_step(0, 50, at, {at.x + 8, at.y + 8}); });
}

void floor_at(benchmark::State& state, const char* town) {
    const Walk walk = walk_in_copies(state, town);
    among_obstacles(state, walk, [&](Point at) { return walk.floor_at(0, 50, at); });
}

void terrain_height(benchmark::State& state, const char* town) {
    const Walk walk = walk_in(town);
    // The spots are in centimetres, while the terrain is asked in metres.
    among_obstacles(state, walk, [&](Point at) { return walk.terrain().height(at.x / 100, at.y / 100); });
}

void new_walk(benchmark::State& state, const char* town) {
    const protocol::MapLayout layout = map::by_id(town).value();
    for (auto _ : state) benchmark::DoNotOptimize(Walk(layout));
}

/// Routes of up to 150 m between spots near the spawn point. The counters are of the processor time of one request.
void route(benchmark::State& state, const char* town) {
    constexpr std::int32_t reach = 15'000;
    const Walk walk = walk_in(town);
    Dice dice(1);
    // Draws again until the spot lies within the circle and can be stood on. There must be such a
    // spot, because the loop has no other way out.
    const auto spot_near = [&](Pos centre, std::int32_t radius) {
        while (true) {
            const Pos spot = dice.near(centre, radius);
            if (std::hypot(spot.x - centre.x, spot.y - centre.y) <= radius && walk.can_stand(point_of(spot)))
                return spot;
        }
    };

    std::vector<double> times_ms;
    for (auto _ : state) {
        const Pos from = spot_near(walk.layout().spawn, reach / 2);
        const Pos to = spot_near(from, reach);
        // Only the grid and the search lie between the two clock readings, whereas the library's
        // own time also includes drawing the two spots.
        const std::clock_t start = std::clock();
        benchmark::DoNotOptimize(nav::NavGrid(walk.map()).find_path(from, to));
        times_ms.push_back(static_cast<double>(std::clock() - start) * 1000 / CLOCKS_PER_SEC);
    }
    std::sort(times_ms.begin(), times_ms.end());
    // With 500 routes this is index 250, the upper of the middle two.
    state.counters["median_ms"] = times_ms[times_ms.size() / 2];
    state.counters["worst_ms"] = times_ms.back();
}

/// To a spot that has been walled in, so that the search runs to its limit.
void hopeless_route(benchmark::State& state, const char* town) {
    protocol::MapLayout layout = map::by_id(town).value();
    const Pos from = layout.spawn;
    const Pos to{from.x + 3000, from.y};
    const Rect pen = square_round(to, 1000);
    // Each side is a rect without thickness, and the four meet at the corners. The start is 30 m
    // from the goal and so outside the pen.
    for (const Rect& side : {Rect{pen.min_x, pen.min_y, pen.max_x, pen.min_y},
                             {pen.min_x, pen.max_y, pen.max_x, pen.max_y},
                             {pen.min_x, pen.min_y, pen.min_x, pen.max_y},
                             {pen.max_x, pen.min_y, pen.max_x, pen.max_y}}) {
        layout.obstacles.push_back({.rect = side});
    }
    const IndexedLayout map(std::move(layout));
    // Once an error is set, the loop below runs no iterations.
    if (!nav::NavGrid(map).nearest_open(to)) state.SkipWithError("the goal has no open cell, so nothing is searched");
    for (auto _ : state) benchmark::DoNotOptimize(nav::NavGrid(map).find_path(from, to));
}

// `settings` is pasted after `->`, so it may be a whole chain of calls. The semicolon of the last
// registration comes from the place of use.
#define IN_BOTH_TOWNS(name, settings)                          \
    BENCHMARK_CAPTURE(name, kingsford, "kingsford")->settings; \
    BENCHMARK_CAPTURE(name, brindlecross, "brindlecross")->settings

// One town, one full row of four, and the full square of sixteen.
IN_BOTH_TOWNS(can_step, Unit(benchmark::kNanosecond)->ArgName("copies")->Arg(1)->Arg(4)->Arg(16));
IN_BOTH_TOWNS(floor_at, Unit(benchmark::kNanosecond)->ArgName("copies")->Arg(1)->Arg(4)->Arg(16));
IN_BOTH_TOWNS(terrain_height, Unit(benchmark::kNanosecond));
IN_BOTH_TOWNS(new_walk, Unit(benchmark::kMillisecond));
// The fixed count makes both towns' median and worst times come from equally many routes.
IN_BOTH_TOWNS(route, Unit(benchmark::kMillisecond)->Iterations(500));
IN_BOTH_TOWNS(hopeless_route, Unit(benchmark::kMillisecond));

}  // namespace
}  // namespace ithmoor::world
