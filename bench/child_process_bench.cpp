// How soon the end of a child program is noticed: a program that sleeps a known time, run with
// each kind of wait. The time above the sleep is the start-up of the program plus the delay
// before its end is seen.

#include "offscreen_benchmark_main.h"
#include "platform/child_process.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// state.range(0): the wait (0 blocking, 1 serving the event loop); state.range(1): the sleep in
// milliseconds.
void RunAndAwait(benchmark::State& state) {
    const ChildWait wait = state.range(0) == 0 ? ChildWait::Blocking : ChildWait::ServeEvents;
    const std::string sleep = std::to_string(static_cast<double>(state.range(1)) / 1000);
    for (auto _ : state) {
        const ChildProcessResult ended = RunChildProcess(
            {.program = "/bin/sleep", .arguments = {sleep}, .wait = wait, .cancelRequested = [] {
                 return false;
             }});
        if (!ended.started || ended.exitCode != 0) {
            state.SkipWithError("the program did not run");
            break;
        }
    }
}

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// A child's start and end from this program as it is and from the same program holding 512 MiB
// of written memory, in turn: a program's start must not grow with the program that starts it.
// Reports the medians of the two (small_ms, large_ms) and large_ratio, the large over the small.
void StartByCallerSize(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr size_t held = size_t{512} << 20;
    std::vector<double> small, large;
    for (auto _ : state) {
        for (const bool holding : {false, true}) {
            state.PauseTiming();
            std::unique_ptr<char[]> memory;
            if (holding) {
                memory.reset(new char[held]);
                std::memset(memory.get(), 1, held);
                benchmark::DoNotOptimize(memory.get());
            }
            state.ResumeTiming();
            const Clock::time_point begun = Clock::now();
            const ChildProcessResult ended = RunChildProcess({.program = "/bin/true"});
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
            if (!ended.started || ended.exitCode != 0) {
                state.SkipWithError("the program did not run");
                return;
            }
            (holding ? large : small).push_back(ms);
        }
    }
    state.counters["small_ms"] = Median(small);
    state.counters["large_ms"] = Median(large);
    state.counters["large_ratio"] = Median(large) / Median(small);
}

} // namespace

BENCHMARK(StartByCallerSize)->Iterations(40)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(RunAndAwait)
    ->ArgNames({"served", "sleep_ms"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 30})
    ->Args({1, 30})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv);
}
