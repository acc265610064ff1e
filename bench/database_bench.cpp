// Reading a large project database through the house recordset: 10,000 houses with their
// 50,000 window rows and 240,000 result rows, generated into a copy of the sample database.
#include "app/domvik_app.h"
#include "database/rs_house.h"
#include "database/rs_results.h"
#include "platform/db_statement.h"
#include "platform/db_transaction.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace {

constexpr int houseCount = 10000;

// The generated file in a private folder, removed at exit; open on the shared connection.
class CLargeDatabase {
public:
    CLargeDatabase() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "domvik-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        folder = pattern;
        const auto file = folder / "large.db";
        std::filesystem::copy_file(std::filesystem::path(DOMVIK_BINARY_DIR) / "data" / "Domvik.db",
                                   file);
        theApp.defaultDbPath = file.string();
        theApp.sharedDb.Open(file.string());
        Fill(theApp.sharedDb);
    }

    ~CLargeDatabase() {
        theApp.sharedDb.Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

private:
    static void Fill(CDbConnection& db) {
        CDbTransaction transaction(db);
        db.Execute("DELETE FROM DOMVIK_WindowList");
        db.Execute("DELETE FROM DOMVIK_House");
        CDbStatement house = db.Prepare(
            "INSERT INTO DOMVIK_House VALUES (?1, 'House ' || ?1, ?1 % 8, 1 + ?1 % 10, ?1 % 3, "
            "?1 % 3, 150.5, 20.25, 1, 0.15, 1, 1.42, 'Generated house', 1 + ?1 % 17, NULL, 1, 1)");
        CDbStatement window =
            db.Prepare("INSERT INTO DOMVIK_WindowList VALUES (?1, ?2, 21, ?3, 4.5, 1.7, 0.4, "
                       "1.02, 1)");
        CDbStatement result =
            db.Prepare("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, Results_Type, "
                       "Results_Units, Results) VALUES (?1, ?2, ?3, 'kWh', 1234.5)");
        const char* orientations[] = {"North", "East", "South", "West", "Skylight"};
        for (int id = 1; id <= houseCount; ++id) {
            house.Bind(1, id);
            house.Run();
            for (int i = 0; i < 5; ++i) {
                window.Bind(1, id);
                window.Bind(2, i);
                window.Bind(3, orientations[i]);
                window.Run();
            }
            for (int slot = 0; slot < 24; ++slot) {
                result.Bind(1, id);
                result.Bind(2, slot / 4 + 1);
                result.Bind(3, slot % 4 + 1);
                result.Run();
            }
        }
        transaction.Commit();
    }

    std::filesystem::path folder;
};

CLargeDatabase& LargeDatabase() {
    static CLargeDatabase database;
    return database;
}

void BM_ReadEveryHouse(benchmark::State& state) {
    LargeDatabase();
    for (auto _ : state) {
        CrsHouse house;
        house.Open();
        long rows = 0;
        for (house.MoveFirst(); !house.IsEOF(); house.MoveNext())
            ++rows;
        if (rows != houseCount)
            state.SkipWithError("wrong number of houses");
        benchmark::DoNotOptimize(house.TotalFloorArea);
    }
}
BENCHMARK(BM_ReadEveryHouse)->Unit(benchmark::kMillisecond);

// 1,000 finds per iteration: the time per iteration in milliseconds is the time per find in
// microseconds.
void BM_FindID(benchmark::State& state) {
    LargeDatabase();
    CrsHouse house;
    house.Open();
    std::mt19937 random(42);
    std::uniform_int_distribution<int> ids(1, houseCount);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            if (!house.FindID(ids(random)))
                state.SkipWithError("a house was not found");
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FindID)->Unit(benchmark::kMillisecond);

// The stored results of 100 houses, found row by row as the results loader finds them.
void BM_FindHouseResults(benchmark::State& state) {
    LargeDatabase();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> ids(1, houseCount);
    for (auto _ : state) {
        CrsResults results;
        results.Open();
        for (int i = 0; i < 100; ++i) {
            const std::string filter = "HouseID=" + std::to_string(ids(random));
            int rows = 0;
            for (bool found = results.FindFirst(filter); found; found = results.FindNext(filter))
                ++rows;
            if (rows != 24)
                state.SkipWithError("wrong number of result rows");
        }
    }
}
BENCHMARK(BM_FindHouseResults)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
