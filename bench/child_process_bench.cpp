// How soon the end of a child program is noticed: a program that sleeps a known time, run with
// each kind of wait. The time above the sleep is the start-up of the program plus the delay
// before its end is seen.

#include "offscreen_benchmark_main.h"
#include "platform/child_process.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>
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

// A process of this program that starts children on request and times each start and end: a
// copy of the benchmark, holding `held` bytes of written memory besides. Its memory is written
// once, before the first start, so that no start pays for memory being made or given back.
class CCallerProcess {
public:
    explicit CCallerProcess(size_t held) {
        int requests[2], replies[2];
        if (pipe2(requests, O_CLOEXEC) != 0 || pipe2(replies, O_CLOEXEC) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(requests[1]);
            close(replies[0]);
            Serve(held, requests[0], replies[1]);
        }
        close(requests[0]);
        close(replies[1]);
        requestEnd = requests[1];
        replyEnd = replies[0];
    }
    ~CCallerProcess() {
        close(requestEnd);
        close(replyEnd);
        if (pid > 0)
            waitpid(pid, nullptr, 0);
    }
    CCallerProcess(const CCallerProcess&) = delete;
    CCallerProcess& operator=(const CCallerProcess&) = delete;

    // Milliseconds from the call that starts /bin/true to its end, or nothing when it did not run.
    std::optional<double> Start() const {
        const char request = 'r';
        double ms = -1;
        if (pid <= 0 || write(requestEnd, &request, 1) != 1 ||
            read(replyEnd, &ms, sizeof ms) != sizeof ms || ms < 0)
            return std::nullopt;
        return ms;
    }

private:
    [[noreturn]] static void Serve(size_t held, int requests, int replies) {
        std::unique_ptr<char[]> memory(held ? new char[held] : nullptr);
        if (held)
            std::memset(memory.get(), 1, held);
        benchmark::DoNotOptimize(memory.get());
        char request = 0;
        while (read(requests, &request, 1) == 1) {
            const auto begun = std::chrono::steady_clock::now();
            const ChildProcessResult ended = RunChildProcess({.program = "/bin/true"});
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun)
                    .count();
            if (!ended.started || ended.exitCode != 0)
                ms = -1;
            if (write(replies, &ms, sizeof ms) != sizeof ms)
                break;
        }
        _exit(0);
    }

    pid_t pid = -1;
    int requestEnd = -1;
    int replyEnd = -1;
};

// A child's start and end from this program as it is and from the same program holding 512 MiB
// of written memory, in turn: a program's start must not grow with the program that starts it.
// Each size has a caller process of its own that keeps its memory throughout, so that neither
// pays for memory the other makes or gives back. Reports the medians of the two (small_ms,
// large_ms) and large_ratio, the large over the small.
void StartByCallerSize(benchmark::State& state) {
    const CCallerProcess smallCaller(0);
    const CCallerProcess largeCaller(size_t{512} << 20);
    // The first start of each pays for loading the program and the caller's own first calls.
    if (!smallCaller.Start() || !largeCaller.Start()) {
        state.SkipWithError("the program did not run");
        return;
    }
    std::vector<double> small, large;
    for (auto _ : state) {
        for (const CCallerProcess* caller : {&smallCaller, &largeCaller}) {
            const std::optional<double> ms = caller->Start();
            if (!ms) {
                state.SkipWithError("the program did not run");
                return;
            }
            (caller == &largeCaller ? large : small).push_back(*ms);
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
