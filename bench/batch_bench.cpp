// The batch calculation of the house list with the real DOE-2 programs, whole house, on project
// databases of 1,000, 10,000 and 100,000 houses (the argument), of which the first 20 are
// calculated. Every house is timed in the run itself: from the moment the previous house's
// results were stored to the moment its own were (the events between houses, the bar, the
// lookups, the decks, the run, the reading of the reports, the store, and the commit when the
// house's store makes one due), and within that its engine part, the one long stretch without
// any database work (the decks, the programs and the reports). The difference is the time a
// house costs outside the programs.
#include "app/domvik_app.h"
#include "doe2_bench_folder.h"
#include "engine/calc_results.h"
#include "engine/message_log.h"
#include "grid/control/ug_cell_selection.h"
#include "offscreen_benchmark_main.h"
#include "platform/db_recordset.h"
#include "platform/db_statement.h"
#include "platform/db_transaction.h"
#include "platform/prompt.h"
#include "results/input_list_view.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int calculatedHouses = 20;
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

// Copies the rows of a table whose key column is at most `count`, with the key moved up by
// `count`: the houses 1 to count become count + 1 to 2 count.
void CopyRowsUp(CDbConnection& db, const std::string& table, const std::string& key, long count) {
    std::vector<std::string> columns;
    {
        CDbStatement info = db.Prepare("SELECT name FROM pragma_table_info(?1)");
        info.Bind(1, table);
        const CDbStatement::ResetOnExit reset(info);
        while (info.Step())
            columns.push_back(info.Column(0).AsText());
    }
    std::string names, values;
    for (const std::string& column : columns) {
        names += (names.empty() ? "[" : ", [") + column + "]";
        values += (values.empty() ? "" : ", ") +
                  (column == key ? "[" + column + "] + ?1" : "[" + column + "]");
    }
    CDbStatement copy = db.Prepare("INSERT INTO " + table + " (" + names + ") SELECT " + values +
                                   " FROM " + table + " WHERE [" + key + "] <= ?1");
    copy.Bind(1, static_cast<long long>(count));
    copy.Run();
}

// The house list on a copy of the sample database grown to `houses` houses by doubling (house n
// copies house 1 + (n - 1) % 5), with their window rows and stored results.
class CBatchList {
public:
    explicit CBatchList(long houses) {
        const std::filesystem::path db = folder.Path() / "batch.db";
        std::filesystem::copy_file(std::filesystem::path(DOMVIK_BINARY_DIR) / "data" / "Domvik.db",
                                   db);
        theApp.defaultDbPath = db.string();
        theApp.sharedDb.Open(db.string());
        {
            CDbTransaction transaction(theApp.sharedDb);
            for (long count = sampleHouses; count < houses; count *= 2) {
                CopyRowsUp(theApp.sharedDb, "DOMVIK_House", "ID", count);
                CopyRowsUp(theApp.sharedDb, "DOMVIK_WindowList", "HouseID", count);
                CopyRowsUp(theApp.sharedDb, "DOMVIK_Results", "HouseID", count);
            }
            for (const char* table : {"DOMVIK_Results", "DOMVIK_WindowList"})
                theApp.sharedDb.Execute(std::string("DELETE FROM ") + table + " WHERE HouseID > " +
                                        std::to_string(houses));
            theApp.sharedDb.Execute("DELETE FROM DOMVIK_House WHERE ID > " +
                                    std::to_string(houses));
            transaction.Commit();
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
    long long StoredRows(long first, long last) {
        CDbStatement count = theApp.sharedDb.Prepare(
            "SELECT count(*) FROM DOMVIK_Results WHERE HouseID BETWEEN ?1 AND ?2");
        count.Bind(1, static_cast<long long>(first));
        count.Bind(2, static_cast<long long>(last));
        const CDbStatement::ResetOnExit reset(count);
        return count.Step() ? count.Column(0).AsInteger() : 0;
    }

    const CDoe2BenchFolder folder;
    BatchAnswerer answerer;
    CPromptAnswerer* previous = nullptr;
    CInputListView list;
};

// The moments at which the statements of the watched connections end, and which of them ended
// a house's store (its status update) or a transaction (stored results on the disk).
class CStatementClock {
public:
    struct Tick {
        Clock::time_point at;
        bool storeEnd;
        bool commit;
    };

    void Watch(CDbConnection& db) {
        sqlite3_trace_v2(db.Handle(), SQLITE_TRACE_PROFILE, &Ended, this);
    }
    void Unwatch(CDbConnection& db) { sqlite3_trace_v2(db.Handle(), 0, nullptr, nullptr); }

    std::vector<Tick> ticks;

private:
    static int Ended(unsigned, void* context, void* statement, void*) {
        const char* text = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        const std::string_view sql(text ? text : "");
        static_cast<CStatementClock*>(context)->ticks.push_back(
            {Clock::now(), sql.starts_with("UPDATE DOMVIK_House SET Status"), sql == "COMMIT"});
        return 0;
    }
};

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Per house (all but the first, whose time holds the batch's start):
//   house_ms    from the previous house's stored results to its own
//   engine_ms   the longest stretch of that time without database work: decks, run, reports
//   own_ms      the difference: what the house costs outside the programs, made of
//   before_run_ms  the events and the bar between houses, the checks and the lookups, and
//   after_run_ms   the store, with a commit when one is due (from the first statement after
//                  the run)
// each as the median over the houses of every iteration, with own_min_ms and own_mean_ms (the
// mean spreads the commits over the houses), and commits, the commits of a batch.
void BM_BatchWholeHouse(benchmark::State& state) {
    CBatchList batch(static_cast<long>(state.range(0)));
    batch.Select(1, calculatedHouses);
    ClearMessageLog();
    std::vector<double> houseTimes, engineTimes, ownTimes, beforeRunTimes, afterRunTimes;
    size_t commitCount = 0;
    for (auto _ : state) {
        CStatementClock clock;
        clock.Watch(theApp.sharedDb);
        clock.Watch(batch.list.viewDb);
        batch.list.CalculateSelectedHouses(0);
        clock.Unwatch(theApp.sharedDb);
        clock.Unwatch(batch.list.viewDb);
        if (batch.StoredRows(1, calculatedHouses) != 4 * calculatedHouses ||
            !messageLogText.empty()) {
            state.SkipWithError(("not every house ran: " + messageLogText).c_str());
            break;
        }
        // Where each house's store ends: its status update, or the commit right after it.
        const auto& ticks = clock.ticks;
        std::vector<size_t> stored;
        for (size_t i = 0; i < ticks.size(); ++i) {
            commitCount += ticks[i].commit;
            if (ticks[i].storeEnd)
                stored.push_back(i + 1 < ticks.size() && ticks[i + 1].commit ? i + 1 : i);
        }
        if (stored.size() != calculatedHouses) {
            state.SkipWithError("a house's results were not stored with one status update");
            break;
        }
        for (size_t house = 1; house < stored.size(); ++house) {
            size_t runEnd = stored[house - 1] + 1;
            for (size_t i = runEnd; i <= stored[house]; ++i)
                if (ticks[i].at - ticks[i - 1].at > ticks[runEnd].at - ticks[runEnd - 1].at)
                    runEnd = i;
            const double whole =
                Milliseconds(ticks[stored[house]].at - ticks[stored[house - 1]].at);
            const double engine = Milliseconds(ticks[runEnd].at - ticks[runEnd - 1].at);
            houseTimes.push_back(whole);
            engineTimes.push_back(engine);
            ownTimes.push_back(whole - engine);
            beforeRunTimes.push_back(
                Milliseconds(ticks[runEnd - 1].at - ticks[stored[house - 1]].at));
            afterRunTimes.push_back(Milliseconds(ticks[stored[house]].at - ticks[runEnd].at));
        }
    }
    state.counters["house_ms"] = Median(houseTimes);
    state.counters["engine_ms"] = Median(engineTimes);
    state.counters["own_ms"] = Median(ownTimes);
    state.counters["before_run_ms"] = Median(beforeRunTimes);
    state.counters["after_run_ms"] = Median(afterRunTimes);
    state.counters["own_min_ms"] =
        ownTimes.empty() ? 0 : *std::min_element(ownTimes.begin(), ownTimes.end());
    double sum = 0;
    for (double own : ownTimes)
        sum += own;
    state.counters["own_mean_ms"] =
        ownTimes.empty() ? 0 : sum / static_cast<double>(ownTimes.size());
    state.counters["commits"] =
        static_cast<double>(commitCount) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BatchWholeHouse)
    ->ArgName("houses")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// The storage of one house's results alone: the delete, four inserts and the status update in
// one transaction, committed.
void BM_StoreHouseResults(benchmark::State& state) {
    const long houses = static_cast<long>(state.range(0));
    CBatchList batch(houses);
    batch.Select(1, 1);
    batch.list.CalculateSelectedHouses(0);
    const CCalcResults filled = *batch.list.calcResults;
    long id = 0;
    for (auto _ : state)
        batch.list.StoreHouseResults(std::to_string(id++ % houses + 1), filled, 0);
}
BENCHMARK(BM_StoreHouseResults)
    ->ArgName("houses")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv);
}
