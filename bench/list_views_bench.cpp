// The house list filled from a project database of 10,000 houses: every house with its references
// by name and its five window groups, into the list's grid.
#include "large_database.h"
#include "offscreen_benchmark_main.h"
#include "results/input_list_view.h"

#include <benchmark/benchmark.h>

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

} // namespace

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv);
}
