#pragma once
// The benchmarks' common main: Google Benchmark's run, with an exit code that
// says whether every benchmark ran (1 when one reported an error), so a
// broken benchmark fails `make bench` and the smoke run.

#include <benchmark/benchmark.h>

namespace bench {

// Runs the benchmarks the flags select through `display` (the flags' own
// console/JSON reporter when null). 0 when none reported an error.
int RunBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* display = nullptr);

}  // namespace bench

#define SLICE_BENCHMARK_MAIN()                     \
    int main(int argc, char** argv) {              \
        return ::bench::RunBenchmarks(argc, argv); \
    }                                              \
    int main(int, char**)
