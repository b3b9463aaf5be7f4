#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace ithmoor {

/// Reports, as it goes out of scope, how often this thread called `malloc` in each iteration. Unlike a replaced
/// `operator new`, that also sees into a loaded library with a C++ runtime of its own. Reports nothing without glibc.
class AllocationReport {
public:
    explicit AllocationReport(benchmark::State& state);
    ~AllocationReport();

private:
    benchmark::State& state_;
    std::int64_t count_at_start_;
};

}  // namespace ithmoor
