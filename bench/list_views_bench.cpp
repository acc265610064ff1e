// The house list and the results view on project databases of 1,000, 10,000 and 100,000 houses
// (the argument), each house with five window rows and 24 stored results: their fills alone,
// and their real open as the user waits for it, through the main frame's Libraries commands up
// to the first paint of the window.
#include "app/app_settings.h"
#include "app/domvik_app.h"
#include "app/main_frame.h"
#include "large_database.h"
#include "offscreen_benchmark_main.h"
#include "results/input_list_view.h"
#include "results/input_results_view.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>

namespace {

void BM_FillHouseGrid(benchmark::State& state) {
    const CLargeDatabase& database = LargeDatabase(static_cast<int>(state.range(0)));
    CInputListView view;
    view.resize(1200, 800);
    view.viewDb.Open(database.Path().string());
    view.InitHouseGrid();
    for (auto _ : state) {
        view.FillHouseGrid();
        if (view.houseGrid.GetRowCount() != database.houseCount)
            state.SkipWithError("wrong number of rows");
    }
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

// Each iteration opens the view with the command in a new frame and paints the window as it
// then shows; the frame is made and destroyed outside the time. Rows is the view's row count.
template <class Open, class Rows> void OpenAndPaint(benchmark::State& state, Open open, Rows rows) {
    const CLargeDatabase& database = LargeDatabase(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto frame = std::make_unique<CFrameOnLargeDatabase>(database);
        state.ResumeTiming();
        open(*frame->frame);
        benchmark::DoNotOptimize(frame->frame->grab());
        state.PauseTiming();
        if (rows(frame->frame->ActiveView()) != database.houseCount)
            state.SkipWithError("the view does not show every house");
        frame.reset();
        state.ResumeTiming();
    }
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
    CInputResultsView view;
    view.OnInitialUpdate();
    if (view.grid.GetRowCount() != database.houseCount)
        state.SkipWithError("not every house is listed");
    for (auto _ : state)
        view.ShowCurrentRecord();
    state.SetItemsProcessed(state.iterations() * database.houseCount);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("houses")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FillHouseGrid)->Apply(Sizes);
BENCHMARK(BM_FillResultsView)->Apply(Sizes);
BENCHMARK(BM_OpenHouseList)->Apply(Sizes)->UseRealTime();
BENCHMARK(BM_OpenResultsView)->Apply(Sizes)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    const int status = RunWidgetBenchmarks(argc, argv);
    // The databases' files go with their folders; the connection on one of them goes first.
    theApp.sharedDb.Close();
    return status;
}
