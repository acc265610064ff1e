// The batch calculation of the house list with the real DOE-2 programs, whole house, on project
// databases of 1,000, 10,000 and 100,000 houses (the argument), of which the first 20 are
// calculated. Every house is timed in the run itself, from the moment the previous house's
// results were stored (its status update, or the commit right after it) to the moment its own
// were: the events between houses, the bar, the lookups, the decks, the file copies, the two or
// four DOE-2 programs, the reading of the reports, the store, and the commit when one is due.
// The programs' processes are timed from the process timeline: each one from the call of the
// spawn that makes it (its loading is the program's start) to the return of the wait that
// reaps it (so that a late notice of its end counts as time outside). What lies between, from the
// previous store to the first start, from each end to the next start and from the last end to the
// store, is the time the house costs outside the programs' processes, whatever the batch process
// does in it.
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
#include <dlfcn.h>
#include <optional>
#include <spawn.h>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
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

// One child process of the batch: from the call of the spawn that makes it to the return of the
// wait that reaps it.
struct ProcessSpan {
    pid_t pid;
    Clock::time_point start;
    Clock::time_point end;
};

// The process timeline, recorded while set.
std::vector<ProcessSpan>* processTimeline = nullptr;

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

// Per house (all but the first, whose time holds the batch's start), as the median over the
// houses of every iteration, with the minimum of the outside time as outside_min_ms:
//   house_ms     from the previous house's stored results to its own
//   programs_ms  within that, the lifetimes of its DOE-2 programs' processes
//   outside_ms   the rest: the previous store to the first start, each end to the next start,
//                the last end to the store (with a commit when one is due); of which
//   first_start_ms  the previous store to the first start (events, bar, lookups, decks,
//                   template and data files), and
//   last_end_ms     the last end to the store (reports read, results stored)
// and per house over the whole batch, cpu_ms, the batch process's own processor time (user and
// system, the programs excluded), and commits, the commits of a batch.
void BM_BatchWholeHouse(benchmark::State& state) {
    CBatchList batch(static_cast<long>(state.range(0)));
    batch.Select(1, calculatedHouses);
    ClearMessageLog();
    std::vector<double> houseTimes, programTimes, outsideTimes, firstStartTimes, lastEndTimes;
    size_t commitCount = 0;
    double cpu = 0;
    for (auto _ : state) {
        CStatementClock clock;
        std::vector<ProcessSpan> processes;
        processes.reserve(8 * calculatedHouses);
        clock.Watch(theApp.sharedDb);
        clock.Watch(batch.list.viewDb);
        processTimeline = &processes;
        const double cpuBefore = CpuMilliseconds();
        batch.list.CalculateSelectedHouses(0);
        cpu += CpuMilliseconds() - cpuBefore;
        processTimeline = nullptr;
        clock.Unwatch(theApp.sharedDb);
        clock.Unwatch(batch.list.viewDb);
        if (batch.StoredRows(1, calculatedHouses) != 4 * calculatedHouses ||
            !messageLogText.empty()) {
            state.SkipWithError(("not every house ran: " + messageLogText).c_str());
            break;
        }
        // Where each house's store ends: its status update, or the commit right after it.
        const auto& ticks = clock.ticks;
        std::vector<Clock::time_point> stored;
        for (size_t i = 0; i < ticks.size(); ++i) {
            commitCount += ticks[i].commit;
            if (ticks[i].storeEnd)
                stored.push_back(ticks[i + 1 < ticks.size() && ticks[i + 1].commit ? i + 1 : i].at);
        }
        if (stored.size() != calculatedHouses) {
            state.SkipWithError("a house's results were not stored with one status update");
            break;
        }
        for (size_t house = 1; house < stored.size(); ++house) {
            const Clock::time_point from = stored[house - 1];
            const Clock::time_point to = stored[house];
            double programs = 0;
            std::optional<Clock::time_point> firstStart, lastEnd;
            for (const ProcessSpan& process : processes) {
                if (process.start < from || process.end > to)
                    continue;
                programs += Milliseconds(process.end - process.start);
                if (!firstStart)
                    firstStart = process.start;
                lastEnd = process.end;
            }
            if (!firstStart) {
                state.SkipWithError("a house ran no program between its stores");
                return;
            }
            const double whole = Milliseconds(to - from);
            houseTimes.push_back(whole);
            programTimes.push_back(programs);
            outsideTimes.push_back(whole - programs);
            firstStartTimes.push_back(Milliseconds(*firstStart - from));
            lastEndTimes.push_back(Milliseconds(to - *lastEnd));
        }
    }
    const double batchHouses = static_cast<double>(state.iterations() * calculatedHouses);
    state.counters["house_ms"] = Median(houseTimes);
    state.counters["programs_ms"] = Median(programTimes);
    state.counters["outside_ms"] = Median(outsideTimes);
    state.counters["outside_min_ms"] = Minimum(outsideTimes);
    state.counters["first_start_ms"] = Median(firstStartTimes);
    state.counters["last_end_ms"] = Median(lastEndTimes);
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

// The process timeline is taken where the batch starts and reaps its programs: these stand in
// front of the C library's own and note the moments when a timeline is being recorded.
extern "C" int posix_spawn(pid_t* pid, const char* path, const posix_spawn_file_actions_t* actions,
                           const posix_spawnattr_t* attributes, char* const argv[],
                           char* const envp[]) {
    static const auto spawn =
        reinterpret_cast<decltype(&posix_spawn)>(dlsym(RTLD_NEXT, "posix_spawn"));
    const Clock::time_point called = Clock::now();
    const int error = spawn(pid, path, actions, attributes, argv, envp);
    if (error == 0 && pid && processTimeline)
        processTimeline->push_back({*pid, called, Clock::time_point::max()});
    return error;
}

extern "C" pid_t waitpid(pid_t pid, int* status, int options) {
    static const auto wait = reinterpret_cast<decltype(&waitpid)>(dlsym(RTLD_NEXT, "waitpid"));
    const pid_t ended = wait(pid, status, options);
    if (ended > 0 && processTimeline)
        for (ProcessSpan& process : *processTimeline)
            if (process.pid == ended && process.end == Clock::time_point::max())
                process.end = Clock::now();
    return ended;
}

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv);
}
