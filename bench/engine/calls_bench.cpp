/*
 * Times calls into a loaded library through its typed and variant entries, and the emission of
 * signals. Each benchmark creates its object before the loop, and the two kinds of direct call
 * also look up their entry there. The `AllocationReport` is opened last, so that it doesn't count
 * this preparation.
 */
#include <benchmark/benchmark.h>

#include "engine/allocations.h"
#include "host/host.h"

// The methods do next to nothing and their entries are called directly, so the time is the engine layer's own, plus
// whatever it asks of the host.

namespace ithmoor::host {
namespace {

void time_typed_call(benchmark::State& state, std::string_view class_name, std::string_view name) {
    Host host({.library = ITHMOOR_PROBE_LIBRARY});
    const Object object = host.create(class_name);
    const MethodInfo& method = host.class_info(class_name).method(name);
    void* const instance = object.instance();
    const std::int64_t number = 1;
    // The entry takes an array of argument pointers, and the address of this one pointer serves as
    // an array of length one.
    const void* const argument = &number;
    std::int64_t result = 0;
    const AllocationReport allocations(state);
    for (auto _ : state) method.typed_entry(method.data, instance, &argument, &result);
}

void typed_call(benchmark::State& state) { time_typed_call(state, "Tally", "add"); }
BENCHMARK(typed_call);

void typed_static_call(benchmark::State& state) { time_typed_call(state, "Echo", "int"); }
BENCHMARK(typed_static_call);

void variant_call(benchmark::State& state) {
    Host host({.library = ITHMOOR_PROBE_LIBRARY});
    const Object tally = host.create("Tally");
    const MethodInfo& add = host.class_info("Tally").method("add");
    void* const instance = tally.instance();
    const Value amount = 1;
    const void* const argument = &amount;
    const AllocationReport allocations(state);
    for (auto _ : state) {
        // Both are new in each iteration, so the time includes making and destroying them.
        Value result;
        CallStatus status;
        add.variant_entry(add.data, instance, &argument, 1, &result, &status);
    }
}
BENCHMARK(variant_call);

void emit_500_signals(benchmark::State& state) {
    Host host({.library = ITHMOOR_PROBE_LIBRARY, .entry = Entry::Typed});
    const Object bell = host.create("Bell");
    bell.connect("rang", [](std::span<const Value> arguments) { benchmark::DoNotOptimize(arguments.data()); });
    // One toll before the report opens, so that work needed only by the first call isn't counted.
    bell.call("toll", 1);
    const AllocationReport allocations(state);
    for (auto _ : state) bell.call("toll", 500);
}
BENCHMARK(emit_500_signals)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ithmoor::host
