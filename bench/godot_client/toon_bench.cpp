#include <benchmark/benchmark.h>

#include "host/host.h"

// The times include the host's own share, which checks every value that it hands out.

namespace ithmoor::host {
namespace {

/// As a server sends it: every byte, and a few items.
Value player_look() {
    const auto item = [](const char* slot, const char* kind) {
        return Dictionary{{"slot", StringName{slot}}, {"kind", StringName{kind}}, {"color", 0x3F7A3A}};
    };
    Dictionary look{{"worn", Array{item("Shirt", "Tunic"), item("Pants", "Trousers"), item("Shoes", "Boots")}}};
    for (const char* key : {"skin", "hair_style", "hair_color", "beard_style", "face_style", "eye_color", "body_frame",
                            "build", "height", "hair", "brows", "nose", "mouth"}) {
        look.emplace_back(key, 2);
    }
    return look;
}

void cache_hit(benchmark::State& state, const char* method) {
    Host host({.entry = Entry::Typed});
    const Object builder = host.create("IthmoorToon");
    const Value look = player_look();
    const Value role = "player";
    builder.call("mid_body", look, role);
    builder.call(method, look, role);
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(builder.call(method, look, role));
}
BENCHMARK_CAPTURE(cache_hit, build, "build")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(cache_hit, far_body, "far_body")->Unit(benchmark::kMicrosecond);

/// Dressing a near figure and copying it into meshes, with an eviction now and then.
void cache_miss(benchmark::State& state) {
    Host host({.entry = Entry::Typed});
    const Object builder = host.create("IthmoorToon");
    const Value look = player_look();
    builder.call("build", look, "");
    int number = 0;
    for ([[maybe_unused]] auto iteration : state) {
        look.set("build", ++number % 256);
        benchmark::DoNotOptimize(builder.call("build", look, "player"));
    }
}
BENCHMARK(cache_miss)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ithmoor::host
