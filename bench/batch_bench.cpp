// The batch calculation of the house list over 100 selected houses, whole house, with the real
// DOE-2 programs: the batch's own time per house beside the engine's, and the longest stretch in
// which the program processes no events.
#include "app/domvik_app.h"
#include "doe2_bench_folder.h"
#include "engine/calc_results.h"
#include "engine/message_log.h"
#include "engine/simulation_progress_dlg.h"
#include "grid/control/ug_cell_selection.h"
#include "offscreen_benchmark_main.h"
#include "platform/db_recordset.h"
#include "platform/prompt.h"
#include "results/input_list_view.h"

#include <QApplication>
#include <QProgressBar>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int houseCount = 100;
constexpr int sampleHouses = 5; // the sample database's houses, IDs 1 to 5

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Answers the finish box with OK and closes any dialog, as a user waiting for the batch would.
class BatchAnswerer : public CPromptAnswerer {
public:
    int MessageBox(const MessageRequest&) override { return IDOK; }
    std::optional<std::filesystem::path> OpenFile(const FileRequest&) override { return {}; }
    std::optional<std::filesystem::path> SaveFile(const FileRequest&) override { return {}; }
    int Dialog(QDialog&) override { return IDCANCEL; }
};

// The house list on a copy of the sample database grown to 100 houses: the five sample houses
// twenty times over (house n is a copy of house 1 + (n - 1) % 5), with their window rows.
class CBatchList {
public:
    CBatchList() {
        const std::filesystem::path db = folder.Path() / "batch.db";
        std::filesystem::copy_file(std::filesystem::path(DOMVIK_BINARY_DIR) / "data" / "Domvik.db",
                                   db);
        theApp.defaultDbPath = db.string();
        theApp.sharedDb.Open(db.string());
        theApp.sharedDb.Execute("CREATE TEMP TABLE h AS SELECT * FROM DOMVIK_House");
        theApp.sharedDb.Execute("CREATE TEMP TABLE w AS SELECT * FROM DOMVIK_WindowList");
        for (int copy = 1; copy < houseCount / sampleHouses; ++copy) {
            theApp.sharedDb.Execute("UPDATE h SET ID = ID + 5, Name = Name || ' " +
                                    std::to_string(copy) + "'");
            theApp.sharedDb.Execute("UPDATE w SET HouseID = HouseID + 5");
            theApp.sharedDb.Execute("INSERT INTO DOMVIK_House SELECT * FROM h");
            theApp.sharedDb.Execute("INSERT INTO DOMVIK_WindowList SELECT * FROM w");
        }
        list.resize(1200, 800);
        list.viewDb.Open(db.string());
        list.InitHouseGrid();
        list.FillHouseGrid();
        previous = CPrompt::Install(&answerer);
    }
    ~CBatchList() {
        CPrompt::Install(previous);
        theApp.sharedDb.Close();
    }
    CBatchList(const CBatchList&) = delete;
    CBatchList& operator=(const CBatchList&) = delete;

    // Selects the rows of the houses with IDs first to last.
    void Select(long first, long last) {
        list.houseGrid.ClearSelection();
        long firstRow = -1;
        long lastRow = -1;
        for (long row = 0; row < list.houseGrid.GetRowCount(); ++row) {
            const std::string id = list.houseGrid.GetCellText(0, row);
            if (id == std::to_string(first))
                firstRow = row;
            if (id == std::to_string(last))
                lastRow = row;
        }
        list.houseGrid.GetSelection()->StartBlock(0, firstRow);
        list.houseGrid.GetSelection()->ExtendBlock(0, lastRow);
    }
    long long StoredRows() {
        CDbRecordset rs(&theApp.sharedDb);
        rs.Open("SELECT count(*) FROM DOMVIK_Results");
        return rs.GetFieldValue(0).AsInteger();
    }

    const CDoe2BenchFolder folder;
    BatchAnswerer answerer;
    CPromptAnswerer* previous = nullptr;
    CInputListView list;
};

// The position of the batch's status bar; -1 without the window.
int BarPosition() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* progress = dynamic_cast<CSimulationProgressDlg*>(widget);
            progress && progress->isVisible())
            return progress->progressCtrl->value();
    return -1;
}

// The calculation object the batch fills for house id, after its run.
CCalcResults Filled(CBatchList& batch, long id) {
    batch.Select(id, id);
    batch.list.CalculateSelectedHouses(0);
    return *batch.list.calcResults;
}

// The engine's part of one house: the input files and the run, in milliseconds.
double EngineTime(CCalcResults calc) {
    const Clock::time_point start = Clock::now();
    calc.WriteInputFiles();
    int status = 0;
    calc.RunSimulation(&status);
    return Milliseconds(Clock::now() - start);
}

// Each iteration runs the batch, then the engine alone on the same 100 houses, so that both see
// the same load. A zero-interval timer fires whenever the batch lets events through; a house's
// cycle runs from the first firing that shows its position on the bar to the next house's.
//   batch_ms_per_house, engine_ms_per_house  means of the batch and of the engine alone
//   own_ms_per_house    the batch's own time a house, outside the engine: per sample house the
//                       shortest cycle less the shortest engine run (minimums, since other
//                       processes on the machine only ever add time), averaged
//   own_mean_ms         the same from the means, which the machine's load makes noisy
//   cycle_over_run_ms   the most a cycle lasts beyond its house's run (same minimums); the
//                       stretch without events within a cycle is no longer than the cycle
//   longest_stretch_ms, longest_run_ms  the longest stretch without events and longest run
void BM_BatchWholeHouse(benchmark::State& state) {
    CBatchList batch;
    std::vector<CCalcResults> houses;
    for (long id = 1; id <= sampleHouses; ++id)
        houses.push_back(Filled(batch, id));
    ClearMessageLog();
    batch.Select(1, houseCount);
    // The sample house each selected row copies, top to bottom.
    std::vector<size_t> sample;
    for (long row = 0; row < batch.list.houseGrid.GetRowCount(); ++row)
        sample.push_back(static_cast<size_t>(
            (std::stol(batch.list.houseGrid.GetCellText(0, row)) - 1) % sampleHouses));

    constexpr double none = 1e9;
    std::vector<double> shortestCycle(sampleHouses, none);
    std::vector<double> shortestRun(sampleHouses, none);
    double batchTotal = 0;
    double engineTotal = 0;
    double longestRun = 0;
    double longestStretch = 0;
    for (auto _ : state) {
        // Each firing with the bar's position: a house's own work begins at the first firing
        // that shows its position, just before its run.
        std::vector<std::pair<Clock::time_point, int>> firings;
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout,
                         [&] { firings.emplace_back(Clock::now(), BarPosition()); });
        probe.start();
        const Clock::time_point start = Clock::now();
        batch.list.CalculateSelectedHouses(0);
        const Clock::time_point end = Clock::now();
        probe.stop();
        batchTotal += Milliseconds(end - start);
        std::vector<Clock::time_point> houseStart(houseCount, end);
        for (auto firing = firings.rbegin(); firing != firings.rend(); ++firing)
            if (firing->second >= 0 && firing->second < houseCount)
                houseStart[static_cast<size_t>(firing->second)] = firing->first;
        if (batch.StoredRows() != 4 * houseCount || !messageLogText.empty() || firings.empty() ||
            firings.back().second != houseCount - 1) {
            state.SkipWithError(("not every house ran: " + messageLogText).c_str());
            break;
        }
        Clock::time_point last = start;
        for (const auto& firing : firings) {
            longestStretch = std::max(longestStretch, Milliseconds(firing.first - last));
            last = firing.first;
        }
        longestStretch = std::max(longestStretch, Milliseconds(end - last));
        // From one house's start to the next: the first house's holds the start of the batch and
        // the last one's the finish box, so both are left out.
        for (size_t house = 1; house + 1 < houseCount; ++house) {
            double& shortest = shortestCycle[sample[house]];
            shortest = std::min(shortest, Milliseconds(houseStart[house + 1] - houseStart[house]));
        }
        state.PauseTiming();
        for (size_t house = 0; house < houseCount; ++house) {
            const double run = EngineTime(houses[sample[house]]);
            engineTotal += run;
            longestRun = std::max(longestRun, run);
            shortestRun[sample[house]] = std::min(shortestRun[sample[house]], run);
        }
        state.ResumeTiming();
    }
    double ownTotal = 0;
    double overRun = 0;
    for (size_t i = 0; i < sampleHouses; ++i) {
        ownTotal += shortestCycle[i] - shortestRun[i];
        overRun = std::max(overRun, shortestCycle[i] - shortestRun[i]);
    }
    const double runs = static_cast<double>(state.iterations()) * houseCount;
    state.counters["batch_ms_per_house"] = batchTotal / runs;
    state.counters["engine_ms_per_house"] = engineTotal / runs;
    state.counters["own_ms_per_house"] = ownTotal / sampleHouses;
    state.counters["own_mean_ms"] = (batchTotal - engineTotal) / runs;
    state.counters["cycle_over_run_ms"] = overRun;
    state.counters["longest_stretch_ms"] = longestStretch;
    state.counters["longest_run_ms"] = longestRun;
}
BENCHMARK(BM_BatchWholeHouse)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The storage of one house's results alone: the delete, four inserts and the status update in
// one transaction.
void BM_StoreHouseResults(benchmark::State& state) {
    CBatchList batch;
    const CCalcResults filled = Filled(batch, 1);
    long id = 0;
    for (auto _ : state)
        batch.list.StoreHouseResults(std::to_string(id++ % houseCount + 1), filled, 0);
}
BENCHMARK(BM_StoreHouseResults)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv);
}
