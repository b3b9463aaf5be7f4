/*
 * Times single animation updates for figures that idle, walk, creep or fight, and the measuring of
 * a rig from a look. One `Anim` lasts through the whole loop, so each update carries on from the
 * state that the last one left.
 */
#include <benchmark/benchmark.h>

#include "engine/allocations.h"
#include "toon/rig/anim.h"

namespace ithmoor::toon {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;

Look geared_player() {
    return {.build = 128, .worn = {{.kind = "Tunic"}, {.kind = "Satchel"}, {.kind = "Cloak"}}, .role = "player"};
}

void update(benchmark::State& state, const Look& look, RigInput input) {
    Anim anim(rig_info(look, {}), look.seed());
    // The distance of one frame, in keeping with the speed: 2 / 60, or about 0.033.
    input.moved = input.speed * FRAME_SECONDS;
    const AllocationReport allocations(state);
    for (auto _ : state) {
        // Starts the next strike once none is under way, so that the fighting case doesn't turn
        // into plain walking.
        if (input.war && !anim.strike_t) anim.strike();
        benchmark::DoNotOptimize(anim.update(FRAME_SECONDS, input, {}));
    }
}
BENCHMARK_CAPTURE(update, walker, Look{}, {.speed = 2});
BENCHMARK_CAPTURE(update, player_idle, geared_player(), {});
BENCHMARK_CAPTURE(update, player_walking, geared_player(), {.speed = 2});
BENCHMARK_CAPTURE(update, player_creeping, geared_player(), {.speed = 2, .stance = Stance::BentWalk});
BENCHMARK_CAPTURE(update, player_fighting, geared_player(), {.speed = 2, .war = true});

void measure_player(benchmark::State& state) {
    const Look look = geared_player();
    for (auto _ : state) benchmark::DoNotOptimize(rig_info(look, {}));
}
BENCHMARK(measure_player)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ithmoor::toon
