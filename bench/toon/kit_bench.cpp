#include <benchmark/benchmark.h>

#include "toon/kit/reader.h"

namespace ithmoor::toon {
namespace {

/// What the kit's first use costs the frame that it falls in. It runs first and once, while memory is still cold.
void first_use_of_kit(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(&kit::kit());
}
BENCHMARK(first_use_of_kit)->Iterations(1)->Unit(benchmark::kMillisecond);

void parse_stored_kit(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(kit::parse(kit::stored_file()));
}
BENCHMARK(parse_stored_kit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ithmoor::toon
