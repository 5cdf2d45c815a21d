/*
 * Puts a counting reporter in front of the display one, so the tally of failed runs can decide the
 * exit code once the benchmarks have finished.
 */
#include "bench/support/BenchRun.h"

#include <cstdio>
#include <memory>

namespace bench {
namespace {

// Passes every report on to the display and counts the runs that failed.
class ErrorCounter : public benchmark::BenchmarkReporter {
public:
    explicit ErrorCounter(benchmark::BenchmarkReporter& display) : display_(display) {}

    bool ReportContext(const Context& context) override { return display_.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) ++errors_;
        display_.ReportRuns(runs);
    }
    void Finalize() override { display_.Finalize(); }

    int errors() const { return errors_; }

private:
    benchmark::BenchmarkReporter& display_;
    // Adds up across ReportRuns calls: two failed runs in one call and one in another give 3.
    int errors_ = 0;
};

}  // namespace

int RunBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* display) {
    // Takes the flags it knows out of argv, so anything left after the program name is
    // unrecognized and returns 1 before a benchmark runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::unique_ptr<benchmark::BenchmarkReporter> own;
    if (!display) {
        // Comes after Initialize because the parsed flags choose the output format.
        own.reset(benchmark::CreateDefaultDisplayReporter());
        display = own.get();
    }
    ErrorCounter counter(*display);
    benchmark::RunSpecifiedBenchmarks(&counter);
    benchmark::Shutdown();
    if (counter.errors() == 0) return 0;
    std::fprintf(stderr, "%s: %d benchmark(s) reported an error\n", argv[0], counter.errors());
    return 1;
}

}  // namespace bench
