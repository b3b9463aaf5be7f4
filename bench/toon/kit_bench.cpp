#include <benchmark/benchmark.h>

#include "toon/kit/reader.h"

namespace ithmoor::toon {
namespace {

/// What the kit's first use costs the frame that it falls in.
void parse_stored_kit(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(kit::parse(kit::stored_file()));
}
BENCHMARK(parse_stored_kit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ithmoor::toon
