// The house list and the results view on project databases of 1,000, 10,000 and 100,000 houses
// (the argument), each house with five window rows and 24 stored results: their fills alone,
// and their real open as the user waits for it, through the main frame's Libraries commands
// until the window has painted and the application is idle (the events queued on the way, a
// second paint among them, served; the quiet time that shows it idle is not counted). Each
// reports the process's peak memory over its run.
#include "app/app_settings.h"
#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "large_database.h"
#include "offscreen_benchmark_main.h"
#include "peak_memory.h"
#include "results/input_list_view.h"
#include "results/input_results_view.h"
#include "run_until_idle.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <sys/resource.h>

namespace {

// The pages the process has touched for the first time so far (its minor page faults).
long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void BM_FillHouseGrid(benchmark::State& state) {
    const CLargeDatabase& database = LargeDatabase(static_cast<int>(state.range(0)));
    const CPeakMemory peak;
    CInputListView view;
    view.resize(1200, 800);
    view.viewDb.Open(database.Path().string());
    view.InitHouseGrid();
    for (auto _ : state) {
        view.FillHouseGrid();
        if (view.houseGrid.GetRowCount() != database.houseCount)
            state.SkipWithError("wrong number of rows");
    }
    peak.Report(state);
}

// A shown main frame on a large database, with the location list as its first view; its views
// open their connections on that database.
class CFrameOnLargeDatabase {
public:
    explicit CFrameOnLargeDatabase(const CLargeDatabase& database) {
        const std::filesystem::path ini = database.Path().parent_path() / "Domvik6.ini";
        std::ofstream(ini) << "[Domvik]\nCurrentDb=" << database.Path().string() << "\n";
        theApp.SetProfileFile(ini);
        frame = std::make_unique<CMainFrame>();
        theApp.mainFrame = frame.get();
        frame->resize(1280, 900);
        frame->show();
        frame->ShowLocationLibrary({});
    }
    ~CFrameOnLargeDatabase() {
        theApp.mainFrame = nullptr;
        frame.reset();
        theApp.SetProfileFile({});
    }
    CFrameOnLargeDatabase(const CFrameOnLargeDatabase&) = delete;
    CFrameOnLargeDatabase& operator=(const CFrameOnLargeDatabase&) = delete;

    std::unique_ptr<CMainFrame> frame;
};

// Each iteration opens the view with the command in a new frame and runs the events until the
// window has painted and nothing is left to do; the frame is made and destroyed outside the
// time. Every open starts as a user's first one does, with the memory an earlier one freed
// given back to the system: otherwise a small list, opened many times, would reuse the pages
// its previous open touched while a large one, opened once, pays for fresh pages. Rows is the
// view's row count; page_faults counts the pages an open touched first.
template <class Open, class Rows> void OpenAndPaint(benchmark::State& state, Open open, Rows rows) {
    const CLargeDatabase& database = LargeDatabase(static_cast<int>(state.range(0)));
    const CPeakMemory peak;
    long faults = 0;
    for (auto _ : state) {
        auto frame = std::make_unique<CFrameOnLargeDatabase>(database);
        CIdleWatch watch;
        watch.RunUntilPaintedAndIdle(); // the frame's own first paint
        malloc_trim(0);
        const long faultsBefore = MinorFaults();
        const auto start = CIdleWatch::Clock::now();
        open(*frame->frame);
        const auto idle = watch.RunUntilPaintedAndIdle();
        faults += MinorFaults() - faultsBefore;
        if (!idle) {
            state.SkipWithError("the window did not paint");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*idle - start).count());
        if (rows(frame->frame->ActiveView()) != database.houseCount)
            state.SkipWithError("the view does not show every house");
    }
    state.counters["page_faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
    peak.Report(state);
}

void BM_OpenHouseList(benchmark::State& state) {
    OpenAndPaint(
        state, [](CMainFrame& frame) { frame.ShowHouseLibrary({}, 0); },
        [](QWidget* view) {
            const auto* list = dynamic_cast<CInputListView*>(view);
            return list ? list->houseGrid.GetRowCount() : -1;
        });
}

void BM_OpenResultsView(benchmark::State& state) {
    theSettings.showSourceEnergy = true;
    OpenAndPaint(
        state, [](CMainFrame& frame) { frame.OnLibrariesResults(); },
        [](QWidget* view) {
            const auto* results = dynamic_cast<CInputResultsView*>(view);
            return results ? results->grid.GetRowCount() : -1;
        });
}

// The results grid of "All": every house with five window rows and 24 stored results. The view
// opens its connection on the frame's database.
void BM_FillResultsView(benchmark::State& state) {
    const CLargeDatabase& database = LargeDatabase(static_cast<int>(state.range(0)));
    const CFrameOnLargeDatabase frame(database);
    theSettings.showSourceEnergy = true;
    const CPeakMemory peak;
    CInputResultsView view;
    view.OnInitialUpdate();
    if (view.grid.GetRowCount() != database.houseCount)
        state.SkipWithError("not every house is listed");
    for (auto _ : state)
        view.ShowCurrentRecord();
    state.SetItemsProcessed(state.iterations() * database.houseCount);
    peak.Report(state);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("houses")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FillHouseGrid)->Apply(Sizes);
BENCHMARK(BM_FillResultsView)->Apply(Sizes);
BENCHMARK(BM_OpenHouseList)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_OpenResultsView)->Apply(Sizes)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    const int status = RunWidgetBenchmarks(argc, argv);
    // The databases' files go with their folders; the connection on one of them goes first.
    theApp.sharedDb.Close();
    return status;
}
