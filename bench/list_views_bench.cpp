// The list views filled from a project database of 10,000 houses: the house list (every house
// with its references by name and its five window groups) and the results view (every house
// with its stored results), into their grids.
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
    const CLargeDatabase& database = LargeDatabase();
    CInputListView view;
    view.resize(1200, 800);
    view.viewDb.Open(database.Path().string());
    view.InitHouseGrid();
    for (auto _ : state) {
        view.FillHouseGrid();
        if (view.houseGrid.GetRowCount() != CLargeDatabase::houseCount)
            state.SkipWithError("wrong number of rows");
    }
}
BENCHMARK(BM_FillHouseGrid)->Unit(benchmark::kMillisecond);

// A main frame on the large database, whose views open their connections on it.
class CFrameOnLargeDatabase {
public:
    CFrameOnLargeDatabase() {
        const std::filesystem::path ini = LargeDatabase().Path().parent_path() / "Domvik6.ini";
        std::ofstream(ini) << "[Domvik]\nCurrentDb=" << LargeDatabase().Path().string() << "\n";
        theApp.SetProfileFile(ini);
        frame = std::make_unique<CMainFrame>();
        theApp.mainFrame = frame.get();
    }
    ~CFrameOnLargeDatabase() { theApp.mainFrame = nullptr; }

private:
    std::unique_ptr<CMainFrame> frame;
};

// The results grid of "All": every house with five window rows and 24 stored results.
void BM_ResultsViewFill(benchmark::State& state) {
    static CFrameOnLargeDatabase frame;
    theSettings.showSourceEnergy = true;
    CInputResultsView view;
    view.OnInitialUpdate();
    if (view.grid.GetRowCount() != CLargeDatabase::houseCount)
        state.SkipWithError("not every house is listed");
    for (auto _ : state)
        view.ShowCurrentRecord();
    state.SetItemsProcessed(state.iterations() * CLargeDatabase::houseCount);
}
BENCHMARK(BM_ResultsViewFill)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv);
}
