#pragma once

#include "engine/calc_results.h"
#include "support/temp_workplace.h"

#include <array>
#include <memory>
#include <string>

// The weather file of a sample city, by its short name ("Chicago"), relative to the DOE-2
// directory.
std::string WeatherOf(const std::string& city);

// One house as the engine hands it to the DOE-2 programs, in deck units (ft², Btu/h·ft²·°F).
struct CHouseCase {
    std::string city = "Chicago";
    int houseType = 4; // 2-story frame, new
    int foundation = 2;
    int hvac = 0;
    double floorArea = 2000;
    std::array<double, 5> area = {75, 75, 75, 75, 0};
    double uFactor = 0.49;
    double shgc = 0.57;
    double airLeakage = 0.3;
    int shading = 0;
    std::array<int, 5> windowType = {-1, -1, -1, -1, -1}; // window library IDs, -1 user-defined
    std::string ceiling = "ceil_r30";
    std::string wall = "wall_r13";
    std::string slab = "slab_r5";
};

// A DOE-2 directory laid out by the build, copied into a private folder, with the settings
// pointed at it; runs houses through the engine's own deck writer, run driver and readers.
class CDoe2Run {
public:
    CDoe2Run();
    ~CDoe2Run();
    CDoe2Run(const CDoe2Run&) = delete;
    CDoe2Run& operator=(const CDoe2Run&) = delete;

    const std::filesystem::path& Folder() const { return folder; }

    // The calculation after its run; RunSimulation's result in *ran, its template status in
    // *templateStatus.
    std::unique_ptr<CCalcResults> Run(const CHouseCase& house, short orientationMode,
                                      int* ran = nullptr, int* templateStatus = nullptr,
                                      const std::string& sizingWindow = "1901");
    // Annual value of result slot k after a successful run (the test fails otherwise).
    double Value(const CHouseCase& house, int slot, short orientationMode = 0);

private:
    TempWorkplace place;
    std::filesystem::path folder;
    std::string oldDirectory;
    std::string oldTemplate;
    bool oldWindowModel = false;
};
