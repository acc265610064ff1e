// The batch calculation of the house list with the real DOE-2 programs, whole house, on project
// databases of 1,000, 10,000 and 100,000 houses (the argument), of which the first 20 are
// calculated. It counts as a timeline of the processes seen from outside does: a program's time
// runs from the exec that makes its process the program to its exit, as the kernel records them;
// everything else is the batch's, the start of the child before its exec and the notice and the
// reaping of the program's end among it. A house's cycle runs from the last program's exit of
// the house before to its own last program's exit; what of it is not its programs' runs is the
// time the house costs outside the programs, whatever the batch process does in it.
#include "app/domvik_app.h"
#include "database/rs_house_type.h"
#include "doe2_bench_folder.h"
#include "engine/message_log.h"
#include "grid/control/ug_cell_selection.h"
#include "offscreen_benchmark_main.h"
#include "platform/db_recordset.h"
#include "platform/db_statement.h"
#include "platform/db_transaction.h"
#include "platform/prompt.h"
#include "process_timeline.h"
#include "results/input_list_view.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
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
    // The programs each house runs, in the order of the houses: an existing house sizes its
    // equipment in a pass of its own before the final one.
    std::vector<size_t> ProgramCounts(long first, long last) {
        CDbStatement types = theApp.sharedDb.Prepare(
            "SELECT HouseTypeID FROM DOMVIK_House WHERE ID BETWEEN ?1 AND ?2 ORDER BY ID");
        types.Bind(1, static_cast<long long>(first));
        types.Bind(2, static_cast<long long>(last));
        const CDbStatement::ResetOnExit reset(types);
        std::vector<size_t> counts;
        while (types.Step())
            counts.push_back(CrsHouseType::IsExistingConstruction(
                                 static_cast<int32_t>(types.Column(0).AsInteger()))
                                 ? 4
                                 : 2);
        return counts;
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

// The moments at which the statements of the watched connections end, and which of them wrote
// to the batch's tables, ended a house's store (its status update, the store's last write) or a
// transaction (stored results on the disk).
class CStatementClock {
public:
    struct Tick {
        Clock::time_point at;
        bool write;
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
            {Clock::now(),
             sql.starts_with("INSERT INTO DOMVIK_") || sql.starts_with("DELETE FROM DOMVIK_") ||
                 sql.starts_with("UPDATE DOMVIK_"),
             sql.starts_with("UPDATE DOMVIK_House SET Status"), sql == "COMMIT"});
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

double Minimum(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// One house's share of a batch's timeline.
struct HouseTimes {
    double cycle;     // the last program's exit of the house before to its own
    double programs;  // within that, its programs' runs, each from its exec to its exit
    double firstFork; // the last exit before to its first program's fork: the report of the
                      // house before named, events, template, keyword file and deck placed
    double store;     // its last program's exit to its status update, the store's last write:
                      // its reports read and its results stored, behind the next house's first
                      // program
};

// Splits the batch's timeline by house: the programs, in the order of their forks, are the
// houses' in turn, `programs` of each. A house's store comes after its last program's exit, while
// the next house's first program runs. Empty, with `error` set, when the timeline does not show
// every house with its programs.
std::vector<HouseTimes> SplitByHouse(const std::vector<ProcessLife>& lives,
                                     const std::vector<size_t>& programs,
                                     const std::vector<Clock::time_point>& stores,
                                     std::string& error) {
    size_t total = 0;
    for (const size_t count : programs)
        total += count;
    if (lives.size() != total || stores.size() != programs.size()) {
        error = "the timeline does not show every house's programs and store";
        return {};
    }
    std::vector<HouseTimes> houses;
    std::optional<Clock::time_point> lastExitBefore;
    size_t first = 0;
    for (size_t house = 0; house < programs.size(); first += programs[house++]) {
        HouseTimes times{};
        Clock::time_point lastExit = lives[first].exit;
        for (size_t k = first; k < first + programs[house]; ++k) {
            const ProcessLife& life = lives[k];
            if ((lastExitBefore && life.fork < *lastExitBefore) ||
                (k > first && life.fork < lives[k - 1].exit)) {
                error = "programs of the batch ran side by side";
                return {};
            }
            times.programs += Milliseconds(life.Program());
            lastExit = life.exit;
        }
        if (stores[house] < lastExit) {
            error = "a house was stored before its programs ended";
            return {};
        }
        times.store = Milliseconds(stores[house] - lastExit);
        if (lastExitBefore) {
            times.cycle = Milliseconds(lastExit - *lastExitBefore);
            times.firstFork = Milliseconds(lives[first].fork - *lastExitBefore);
            houses.push_back(times);
        }
        lastExitBefore = lastExit;
    }
    return houses;
}

// Per house (all but the first, whose cycle holds the batch's start), as the median over the
// houses of every iteration, with the minimum of the outside time as outside_min_ms:
//   cycle_ms        from the last program's exit of the house before to its own
//   programs_ms     within that, the runs of its DOE-2 programs, each from its exec to its exit
//   outside_ms      the rest, the batch's time per house, of which
//   first_fork_ms   is the last exit before to the first fork;
//   start_ms        a program's start, from the fork that makes its process to its exec;
//   store_ms        the last exit to the house's status update, its store's last write: its
//                   reports read and its results stored while the next house's first program
//                   runs.
// Per house over the whole batch, its start, its end and the finish box included:
//   whole_ms        the batch's whole time
//   all_programs_ms the runs of all its programs, exec to exit
//   whole_ratio     whole_ms / all_programs_ms, the batch against the programs alone
//   cpu_ms          the batch process's own processor time (user and system, all its threads,
//                   the programs excluded)
// and commits, the commits of a batch.
void BM_BatchWholeHouse(benchmark::State& state) {
    CBatchList batch(static_cast<long>(state.range(0)));
    batch.Select(1, calculatedHouses);
    const std::vector<size_t> programCounts = batch.ProgramCounts(1, calculatedHouses);
    ClearMessageLog();
    std::optional<CProcessTimeline> timeline;
    if (!MakeTimeline(timeline, state))
        return;
    std::vector<double> cycleTimes, programTimes, outsideTimes, firstForkTimes, storeTimes,
        startTimes;
    double whole = 0, allPrograms = 0, cpu = 0;
    size_t commitCount = 0;
    for (auto _ : state) {
        CStatementClock clock;
        clock.Watch(theApp.sharedDb);
        clock.Watch(batch.list.viewDb);
        timeline->Start();
        const double cpuBefore = CpuMilliseconds();
        const Clock::time_point begun = Clock::now();
        batch.list.CalculateSelectedHouses(0);
        whole += Milliseconds(Clock::now() - begun);
        cpu += CpuMilliseconds() - cpuBefore;
        std::vector<ProcessLife> lives;
        try {
            lives = timeline->Stop();
        } catch (const std::runtime_error& error) {
            state.SkipWithError(error.what());
            break;
        }
        clock.Unwatch(theApp.sharedDb);
        clock.Unwatch(batch.list.viewDb);
        if (batch.StoredRows(1, calculatedHouses) != 4 * calculatedHouses ||
            !messageLogText.empty()) {
            state.SkipWithError(("not every house ran: " + messageLogText).c_str());
            break;
        }
        std::vector<Clock::time_point> stores;
        // Whether a write came after the last status update: a store whose last write is not
        // its status update would be timed short.
        bool writeAfterStoreEnd = false;
        for (const CStatementClock::Tick& tick : clock.ticks) {
            commitCount += tick.commit;
            if (tick.storeEnd)
                stores.push_back(tick.at);
            writeAfterStoreEnd = tick.write ? !tick.storeEnd : writeAfterStoreEnd;
        }
        if (stores.size() != calculatedHouses) {
            state.SkipWithError("a house's results were not stored with one status update");
            break;
        }
        if (writeAfterStoreEnd) {
            state.SkipWithError("a store wrote after its status update");
            break;
        }
        std::string error;
        const std::vector<HouseTimes> houses = SplitByHouse(lives, programCounts, stores, error);
        if (houses.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        for (const ProcessLife& life : lives) {
            allPrograms += Milliseconds(life.Program());
            startTimes.push_back(Milliseconds(life.exec - life.fork));
        }
        for (const HouseTimes& house : houses) {
            cycleTimes.push_back(house.cycle);
            programTimes.push_back(house.programs);
            outsideTimes.push_back(house.cycle - house.programs);
            firstForkTimes.push_back(house.firstFork);
            storeTimes.push_back(house.store);
        }
    }
    const double batchHouses = static_cast<double>(state.iterations() * calculatedHouses);
    state.counters["cycle_ms"] = Median(cycleTimes);
    state.counters["programs_ms"] = Median(programTimes);
    state.counters["outside_ms"] = Median(outsideTimes);
    state.counters["outside_min_ms"] = Minimum(outsideTimes);
    state.counters["first_fork_ms"] = Median(firstForkTimes);
    state.counters["store_ms"] = Median(storeTimes);
    state.counters["start_ms"] = Median(startTimes);
    state.counters["whole_ms"] = whole / batchHouses;
    state.counters["all_programs_ms"] = allPrograms / batchHouses;
    state.counters["whole_ratio"] = allPrograms > 0 ? whole / allPrograms : 0;
    state.counters["cpu_ms"] = cpu / batchHouses;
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
} // namespace

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv);
}
