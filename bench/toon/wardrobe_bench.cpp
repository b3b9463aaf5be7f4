#include <vector>

#include <benchmark/benchmark.h>

#include "toon/wardrobe/wardrobe.h"

namespace ithmoor::toon {
namespace {

/// Mail, tabard, trousers, boots, belt, pouch and coif, with the context that they are cut on.
void guard_wardrobe(benchmark::State& state, Level level) {
    const Look look{.build = 128, .role = "guard"};
    const Dims dims = dims_of(look.sliders());
    const Outfit outfit = Outfit::of(look);
    const std::vector<Worn> items = outfit.items();
    for ([[maybe_unused]] auto iteration : state) {
        const auto ctx = wardrobe::Ctx::of(dims, {level}, outfit);
        for (const Worn& item : items) benchmark::DoNotOptimize(wardrobe::pieces(item.name, ctx));
    }
}
BENCHMARK_CAPTURE(guard_wardrobe, near, Level::Near)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(guard_wardrobe, mid, Level::Mid)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(guard_wardrobe, far, Level::Far)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ithmoor::toon
