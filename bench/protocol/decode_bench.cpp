/*
 * Times the decoding of a small tick and of a large welcome. Both are filled from fixed seeds, so
 * that runs can be compared, and `decode` encodes its message once before the loop, which leaves
 * only the way back to be timed.
 */
#include <benchmark/benchmark.h>

#include "base/splitmix.h"
#include "protocol/server_msg.h"
#include "protocol/wire.h"

namespace ithmoor::protocol {
namespace {

// From `-reach` to `reach - 1`: a reach of 80 gives a remainder of 0 to 159 and so a result of -80
// to 79. The reach must be above zero, or the remainder has no meaning.
std::int32_t within(SplitMix64& random, std::int32_t reach) {
    return static_cast<std::int32_t>(random.next() % (2 * reach)) - reach;
}

ServerMsg tick_of_64_steps() {
    SplitMix64 random(1);
    ServerMsg::Tick tick{.tick = 1'000'000};
    for (std::uint8_t step = 0; step < 64; ++step) {
        // Initialisers in braces are evaluated in the order written, so each field gets the same
        // draw with any compiler.
        tick.steps.push_back({.id = 1000U + step,
                              .dx = within(random, 80),
                              .dz = within(random, 80),
                              .heading = step,
                              .y = within(random, 300)});
    }
    return tick;
}

/// A third of the obstacles are walls, which carry their building's name.
ServerMsg welcome_to_a_large_town() {
    constexpr std::int32_t REACH = 30'000;
    SplitMix64 random(2);
    ServerMsg::Welcome welcome;
    for (int index = 0; index < 4250; ++index) {
        const Pos at{within(random, REACH), within(random, REACH)};
        Obstacle& obstacle = welcome.map.obstacles.emplace_back();
        obstacle.rect = Rect::centered(at.x, at.y, 120, 60);
        if (index % 3 == 0) obstacle.label = "guard_house";
    }
    for (int index = 0; index < 2700; ++index) {
        welcome.map.props.push_back({.x = within(random, REACH), .y = within(random, REACH)});
    }
    return welcome;
}

void decode(benchmark::State& state, const ServerMsg& message) {
    Bytes bytes;
    wire::encode(message, bytes);
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(wire::from_bytes<ServerMsg>(bytes));
}

BENCHMARK_CAPTURE(decode, tick, tick_of_64_steps());
BENCHMARK_CAPTURE(decode, welcome, welcome_to_a_large_town())->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ithmoor::protocol
