// End-to-end calculations of one house: decks, both DOE-2 programs (and the sizing pass of an
// existing house), the report readers. Run from the build folder's DOE-2 directory copy.
#include "benchmark_run.h"
#include "doe2_bench_folder.h"
#include "engine/calc_results.h"
#include "hourly_simulation.h"
#include "process_timeline.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// Sets the same inputs for every run but the house type, so that runs differ only in that and in
// the orientation mode given to the constructor. The fields take numbers as text, and WriteDecks
// needs them set before it is called.
void Fill(CCalcResults& calc, int houseType) {
    calc.runId = "1 Benchmark house";
    calc.location = "Chicago, IL";
    calc.houseType = std::to_string(houseType);
    calc.floorArea = "2000";
    calc.foundationType = "0";
    calc.hvacType = "0";
    const char* areas[5] = {"75", "75", "75", "75", "15"};
    // The window arrays run in parallel: index o is the same window in each. The five differ only
    // in area, 4 × 75 + 15 = 315 in all.
    for (int o = 0; o < 5; ++o) {
        calc.windowArea[o] = areas[o];
        calc.windowType[o] = "-1";
        calc.uFactor[o] = "0.49";
        calc.shgf[o] = "0.57";
        calc.cfm[o] = "0.3";
        calc.shadingType[o] = "0";
    }
    calc.ceilConst = "ceil_r30";
    calc.wallConst = "wall_r13";
    calc.carpetedSlabConst = "slab_r10";
    calc.crawlSpaceWallConst = "cwall_r5";
    calc.basementWallConst = "bwall_r5";
    calc.basementFloorConst = "bflr_r0";
    calc.raisedFloorConst = "flr_r19";
    calc.sizingWindowType = "2913";
    calc.climateZone = "5";
    calc.SetWeatherFile("weather/USA_IL_Chicago.OHare.Intl.AP.725300.bin");
}

// One calculation of a house with a basement; state.range(0) is the orientation mode and
// state.range(1) the house type (4 new, 6 existing with its sizing pass). Besides the time of a
// calculation, programs_ms is the runs of its DOE-2 programs alone, each from its exec to its
// exit, and programs_ratio the calculation's whole time over them.
void Calculation(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    // Made before the loop, so that copying the directory is not timed, and kept to the end of the
    // function, since the settings point into the copy while the calculations run.
    const CDoe2BenchFolder folder;
    std::optional<CProcessTimeline> timeline;
    if (!MakeTimeline(timeline, state))
        return;
    Clock::duration whole{}, programs{};
    for (auto _ : state) {
        // Started before the clock is read and stopped after it, so that the timeline's own cost
        // stays out of `whole`; the library's time per iteration does include it.
        timeline->Start();
        const Clock::time_point begun = Clock::now();
        // A new object each time, so that no iteration starts with the results of the one before.
        CCalcResults calc(static_cast<short>(state.range(0)));
        Fill(calc, static_cast<int>(state.range(1)));
        std::string message;
        int templateStatus = 0;
        // When the decks cannot be written, the && keeps the programs from running; of
        // RunSimulation's values only 1 counts as success.
        const bool ran = calc.WriteDecks(message) && calc.RunSimulation(&templateStatus) == 1;
        whole += Clock::now() - begun;
        if (!ran) {
            state.SkipWithError((message + calc.errorText).c_str());
            // SkipWithError does not leave the loop by itself, hence the break.
            break;
        }
        benchmark::DoNotOptimize(calc.resultValue);
        try {
            for (const ProcessLife& life : timeline->Stop())
                programs += life.Program();
        } catch (const std::runtime_error& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
    const auto ms = [](Clock::duration duration) {
        return std::chrono::duration<double, std::milli>(duration).count();
    };
    // An average per iteration, with the divisor kept at 1 or more. The ratio below divides the
    // two sums directly: 3,000 ms of programs in 10 iterations give 300 ms, and a whole of 3,300
    // ms gives a ratio of 1.1.
    state.counters["programs_ms"] =
        ms(programs) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["programs_ratio"] = programs.count() > 0 ? ms(whole) / ms(programs) : 0;
}

} // namespace

// Real time, because the programs run in processes of their own, whose work this process's
// processor time does not show.
BENCHMARK(Calculation)
    ->ArgNames({"by_orientation", "house_type"})
    ->Args({0, 4})
    ->Args({0, 6})
    ->Args({1, 4})
    ->Args({1, 6})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The simulator's hourly year of one house, without the programs around it.
void HourlyYear(benchmark::State& state) {
    // Read once, outside the timed loop, and straight from DOE2_DIR, as no folder copy is made
    // here.
    const CWeatherYear weather =
        CWeatherYear::Load(fs::path(DOE2_DIR) / "weather/USA_IL_Chicago.OHare.Intl.AP.725300.bin");
    const CHourlySimulation simulation(weather);
    CHouseModel house;
    house.foundation = 0;
    // The sizes are set by hand but agree: 2000 over 2 stories is 1000, a square with sides of
    // about 31.6 and a perimeter of about 126.5, and 2000 × 8 is 16000. Changing one means
    // changing the others.
    house.stories = 2;
    house.floorArea = 2000;
    house.footprint = 1000;
    house.volume = 16000;
    house.perimeter = 126.5;
    house.length = house.depth = 31.6;
    house.grossWall = {570, 570, 570, 570};
    house.wallU = 0.082;
    house.ceilingU = 0.035;
    house.roofU = 0.5;
    house.roofPitch = 1.0 / 3;
    house.gableU = 0.47;
    house.atticAch = 2.4;
    house.wallAbsorptance = 0.6;
    house.roofAbsorptance = 0.75;
    house.windowHeight = 5;
    house.basementWallR = 5;
    house.basementCeilingU = 0.25;
    house.basementDepth = 7;
    house.basementHeight = 8;
    // Every window group gets the values of the first four windows in Fill; the smaller fifth area
    // has no counterpart here.
    for (CWindowGroup& w : house.windows)
        w = {75, 0.49, 0.57, 0.3, 0, {1, 1}};
    house.specificLeakage = 0.00025;
    house.stackCoefficient = 0.00029;
    house.windCoefficient = 0.000231;
    house.internalGain = 3000;
    house.gainProfile.fill(1);
    house.gainRadiantFraction = 0.6;
    house.wallCapacity = house.ceilingCapacity = 0.55;
    house.floorCapacity = 0.6;
    house.partitionRatio = 0.67;
    house.partitionCapacity = 1.4;
    house.contentsCapacity = 1;
    house.basementCapacitance = 10000;
    house.heatSetpoint = house.heatSetback = 70;
    house.coolSetpoint = 78;
    house.basementHeatSetpoint = 65;
    house.basementCoolSetpoint = 80;
    house.furnaceEfficiency = 0.8;
    house.coolCop = 3.6;
    house.fanPower = 0.5;
    // One fixed size, made outside the loop, serves as both size arguments of each run.
    const CEquipmentSize size{60000, 36000, 27000, 1200};
    for (auto _ : state)
        benchmark::DoNotOptimize(simulation.Run(house, &size, &size));
}

// No real time is asked for, so the library goes by processor time, unlike for Calculation.
BENCHMARK(HourlyYear)->Unit(benchmark::kMillisecond);

// An error set in a benchmark above makes the exit status a failure.
int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
