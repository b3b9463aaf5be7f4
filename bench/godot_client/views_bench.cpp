#include <benchmark/benchmark.h>

#include "host/host.h"

// The times include the host's own work of making the values and of freeing them again.

namespace ithmoor::host {
namespace {

void maps(benchmark::State& state, const char* method, const char* id) {
    Host host({.entry = Entry::Typed});
    for (auto _ : state) benchmark::DoNotOptimize(host.call_static("IthmoorMaps", method, id));
}
BENCHMARK_CAPTURE(maps, load_kingsford, "load", "kingsford")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(maps, load_brindlecross, "load", "brindlecross")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(maps, solids_kingsford, "solids", "kingsford")->Unit(benchmark::kMillisecond);

/// What a script asks once a frame.
void sky(benchmark::State& state) {
    constexpr double moment = 1'718'971'270'000;
    Host host({.entry = Entry::Typed});
    for (auto _ : state) {
        benchmark::DoNotOptimize(host.call_static("ShardSky", "sun", moment));
        benchmark::DoNotOptimize(host.call_static("ShardSky", "moon", moment));
        benchmark::DoNotOptimize(host.call_static("ShardSky", "weather", 7, moment, 42));
    }
}
BENCHMARK(sky)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ithmoor::host
