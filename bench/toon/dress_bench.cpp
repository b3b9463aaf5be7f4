/*
 * Times the building of a complete figure, for a guard and for a heavily loaded player, at three
 * levels of detail. One figure is built before the loop, and the loop then builds the same look
 * again and again. The triangle and vertex counts shown beside the time are those of the last
 * figure.
 */
#include <benchmark/benchmark.h>

#include "toon/dress/figure.h"

namespace ithmoor::toon {
namespace {

Look guard() { return {.beard_style = 2, .build = 128, .worn = {{.kind = "Spear"}}, .role = "guard"}; }

/// With braids, a beard, and as much as anybody can wear and carry.
Look player() {
    Look look{.beard_style = 3, .build = 128, .role = "player", .hair_force = Hair::Braid};
    for (const char* kind : {"Hat", "Hoodie", "Cloak", "Trousers", "Gloves", "Satchel", "Rucksack", "Pickaxe"}) {
        look.worn.push_back({.kind = kind, .color = 0x3F7A3A});
    }
    return look;
}

void dressed(benchmark::State& state, const Look& look, Level level) {
    // The first figure of a process reads the kit.
    Figure last = figure(look, {level});
    for ([[maybe_unused]] auto iteration : state) {
        // Assigning also disposes of the figure before, so that is part of the time.
        last = figure(look, {level});
        benchmark::DoNotOptimize(last);
    }
    // `last` is declared outside the loop so that its mesh can still be counted here.
    state.counters["triangles"] = static_cast<double>(triangle_count(last.body.indices));
    state.counters["vertices"] = static_cast<double>(last.body.positions.size());
}
BENCHMARK_CAPTURE(dressed, guard_near, guard(), Level::Near)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dressed, guard_mid, guard(), Level::Mid)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dressed, guard_far, guard(), Level::Far)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dressed, player_near, player(), Level::Near)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dressed, player_mid, player(), Level::Mid)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dressed, player_far, player(), Level::Far)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ithmoor::toon
