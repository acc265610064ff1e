// Reading a large project database through the house recordset: 10,000 houses with their
// 50,000 window rows and 240,000 result rows, generated into a copy of the sample database.
#include "benchmark_run.h"
#include "large_database.h"

#include "database/rs_house.h"
#include "database/rs_results.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int houseCount = CLargeDatabase::defaultHouseCount;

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

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
