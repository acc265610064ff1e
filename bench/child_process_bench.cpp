// How soon the end of a child program is noticed: a program that sleeps a known time, run with
// each kind of wait. The time above the sleep is the start-up of the program plus the delay
// before its end is seen.

#include "offscreen_benchmark_main.h"
#include "platform/child_process.h"

#include <benchmark/benchmark.h>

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

} // namespace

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
