#include <string_view>

#include <benchmark/benchmark.h>

#include "world/map/catalogue.h"

namespace ithmoor::world::map {
namespace {

/// Scripts ask for a town on the engine's thread, and nothing is cached. The goal is under 10 ms.
void build_town(benchmark::State& state, std::string_view id) {
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(by_id(id));
}
BENCHMARK_CAPTURE(build_town, kingsford, "kingsford")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(build_town, brindlecross, "brindlecross")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ithmoor::world::map
