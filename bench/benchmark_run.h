#pragma once

// Runs the benchmarks named on the command line and gives the program's exit status: a failure
// when a benchmark stopped with an error (it found less than its work, for instance), or when the
// filter named none, so that such a run is not taken for a figure.
//     int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

// A report that notes whether any run ended in an error.
template <class Report> class CFailureNoting : public Report {
public:
    using Report::Report;
    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
        for (const auto& run : runs)
            failed = failed || run.error_occurred;
        Report::ReportRuns(runs);
    }
    bool failed = false;
};

// The value of a flag "--name=value" among the arguments; empty when it is not given.
inline std::string BenchmarkFlag(int argc, char** argv, std::string_view name) {
    const std::string prefix = "--" + std::string(name) + "=";
    std::string value;
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(prefix))
            value = argv[i] + prefix.size();
    return value;
}

// True when the run failed: a benchmark stopped with an error, or none ran.
template <class Report> bool RunReported(Report&& report) {
    if (benchmark::RunSpecifiedBenchmarks(&report) == 0) {
        std::cerr << "No benchmark matches the filter.\n";
        return true;
    }
    return report.failed;
}

inline int RunBenchmarks(int argc, char** argv) {
    // The report is made here, so the flags that choose the library's own are read here too.
    const std::string format = BenchmarkFlag(argc, argv, "benchmark_format");
    const std::string color = BenchmarkFlag(argc, argv, "benchmark_color");
    const std::string tabular = BenchmarkFlag(argc, argv, "benchmark_counters_tabular");
    benchmark::Initialize(&argc, argv);
    const auto yes = [](const std::string& flag) {
        return flag == "true" || flag == "yes" || flag == "1";
    };
    int options = benchmark::ConsoleReporter::OO_None;
    if (yes(color) || ((color.empty() || color == "auto") && isatty(STDOUT_FILENO)))
        options |= benchmark::ConsoleReporter::OO_Color;
    if (yes(tabular))
        options |= benchmark::ConsoleReporter::OO_Tabular;
    const bool failed = format == "json"
                            ? RunReported(CFailureNoting<benchmark::JSONReporter>())
                            : RunReported(CFailureNoting<benchmark::ConsoleReporter>(
                                  static_cast<benchmark::ConsoleReporter::OutputOptions>(options)));
    benchmark::Shutdown();
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
