#pragma once

// The process's peak resident memory over one benchmark, as a counter:
//     const CPeakMemory peak;                 // the peak starts again from what is resident now
//     for (auto _ : state) { ... }
//     peak.Report(state);                     // counter peak_MiB

#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <string>

class CPeakMemory {
public:
    CPeakMemory() {
        malloc_trim(0); // what earlier benchmarks freed does not count as resident
        std::ofstream("/proc/self/clear_refs") << "5";
    }

    // The peak since construction, in MiB; 0 where the system does not tell.
    static double PeakMiB() {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0)
                return std::stod(line.substr(6)) / 1024; // given in kB
        return 0;
    }

    void Report(benchmark::State& state) const { state.counters["peak_MiB"] = PeakMiB(); }
};
