#include <utility>

#include <benchmark/benchmark.h>

#include "toon/anatomy/bare.h"
#include "toon/geometry/primitives.h"
#include "toon/mesh/sink.h"

namespace ithmoor::toon {
namespace {

/// The costliest head there is: braids, a long beard, lined eyes and a grin.
void bare_body(benchmark::State& state, Level level) {
    const Look look{.beard_style = 3, .face_style = 3, .build = 128, .nose = 3, .mouth = 4, .hair_force = Hair::Braid};
    Surfaces figure;
    for ([[maybe_unused]] auto iteration : state) {
        figure = bare_figure(look, {level});
        benchmark::DoNotOptimize(figure);
    }
    state.counters["triangles"] = static_cast<double>(triangle_count(figure.body.indices));
}
BENCHMARK_CAPTURE(bare_body, near, Level::Near)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bare_body, mid, Level::Mid)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(bare_body, far, Level::Far)->Unit(benchmark::kMicrosecond);

/// About as many outlined triangles as a dressed near figure has.
void weld_7000_triangles(benchmark::State& state) {
    const Geo part = geo::sphere(14, 11);
    for ([[maybe_unused]] auto iteration : state) {
        Sink sink({}, Level::Near);
        for (int copy = 0; copy < 25; ++copy) {
            const Place place{.origin = UP * fraction(copy, 25), .scale = V3::all(0.1f)};
            sink.add(Bone::Body, part, WHITE, place, Ink::On);
        }
        benchmark::DoNotOptimize(std::move(sink).finish());
    }
}
BENCHMARK(weld_7000_triangles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ithmoor::toon
