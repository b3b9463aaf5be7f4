/*
 * Puts a counting `malloc` in front of glibc's and publishes the calls made during a report's
 * lifetime as a benchmark counter.
 */
#include "engine/allocations.h"

#include <cstdlib>

namespace ithmoor {
namespace {

constinit thread_local std::int64_t malloc_count = 0;

}  // namespace

#ifdef __GLIBC__
extern "C" void* __libc_malloc(std::size_t bytes);

extern "C" __attribute__((visibility("default"))) void* malloc(std::size_t bytes) noexcept {
    ++malloc_count;
    return __libc_malloc(bytes);
}
#endif

AllocationReport::AllocationReport(benchmark::State& state) : state_(state), count_at_start_(malloc_count) {}

AllocationReport::~AllocationReport() {
    const auto count = static_cast<double>(malloc_count - count_at_start_);
    // A total of zero means that the counting `malloc` never ran on this thread, so no figure is
    // shown.
    if (malloc_count > 0) state_.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

}  // namespace ithmoor
