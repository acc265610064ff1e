#pragma once

#include <array>
#include <filesystem>
#include <string>

// Number of result slots of a run: slot k = 4 x orientation + type, orientation 0 whole house,
// 1 North, 2 East, 3 South, 4 West, 5 Skylight; type 0 annual heating, 1 annual cooling,
// 2 peak heating, 3 peak cooling.
inline constexpr int kResultSlotCount = 24;

// Labels of the result slots, in slot order; they name the lines of the result file.
extern const std::array<const char*, kResultSlotCount> readoutLabels;

// One energy calculation of one house: its inputs as deck texts (inch-pound units), the run of
// the DOE-2 programs and the 24 result values with their unit texts. The callers fill the inputs
// and store the results; the object does no database work.
//
// Per-orientation arrays are indexed 0 North, 1 East, 2 South, 3 West, 4 Skylight.
class CCalcResults {
public:
    // orientationMode: 0 whole house only (4 results), 1 per orientation as well (24 results).
    explicit CCalcResults(short orientationMode);

    std::string weatherFile;
    int runStatus = 0;
    short orientationMode;
    bool resultsCurrent = false;
    std::string runId;
    std::string location;
    std::string houseType;
    std::string floorArea;
    std::string foundationType;
    std::string elecCost;
    std::string gasCost;
    std::string hvacType;
    std::array<std::string, 5> windowArea;
    std::array<std::string, 5> windowType;
    std::array<std::string, 5> uFactor;
    std::array<std::string, 5> shgf;
    std::array<std::string, 5> cfm;
    std::string ceilConst;
    std::string wallConst;
    std::string carpetedSlabConst;
    std::string crawlSpaceWallConst;
    std::string basementWallConst;
    std::string basementFloorConst;
    std::string raisedFloorConst;
    std::string sizingWindowType;
    std::array<std::string, 5> shadingType;
    int templateStatus = -1;
    std::string templatePathUsed;
    std::string errorText;
    std::string climateZone;
    std::array<std::string, kResultSlotCount> resultValue;
    std::array<std::string, kResultSlotCount> resultUnits;

    // Resolves the weather file name against the DOE-2 directory into weatherFile.
    // Returns 0 when the file exists, 1 when it is missing.
    int SetWeatherFile(const std::string& name);
    std::string GetWeatherFile() const { return weatherFile; }
    void SetResultsCurrent(bool current) { resultsCurrent = current; }

    // Writes the sizing and final decks into the DOE-2 directory and places the template copy
    // that they include. Returns 0, or -1 after showing the error in the simulation-error dialog.
    int WriteInputFiles();
    // The deck write without the dialog: false with the reason in message.
    bool WriteDecks(std::string& message);

    // Runs one calculation on the decks written before. Returns 1 when the results are ready,
    // 0 on failure with the reason in errorText. *templateStatus receives the template status.
    int RunSimulation(int* templateStatus);
    // Runs one DOE-2 program hidden in the DOE-2 directory and waits for it; runStatus = its exit
    // code, non-zero also when it could not be started or was killed (errorText then says why).
    void RunProgram(const std::filesystem::path& program);

    // Turns the sizing report into sizing.inc. 0 when written, 1 otherwise (errorText says why).
    int ReadSizingResults(const std::filesystem::path& report);
    // Turns the final report's monthly loads summaries into readout.dat. 0 on success, 1 when the
    // result file cannot be written or the report is unreadable or incomplete (errorText says why).
    int ExtractLoads(const std::filesystem::path& report);
    // Collects the error lines of the final report into errorText. 1 on error, 0 otherwise.
    int CheckSimulationErrors();
    // Reads readout.dat into the result slots. Returns false, leaving every slot as it was and the
    // reason in errorText, when the file is missing or does not fill the run's 4 or 24 slots.
    bool ReadResults();

    // The slots a run fills: 4 for the whole house, 24 by orientation.
    int RunSlotCount() const { return orientationMode == 0 ? 4 : kResultSlotCount; }
    // New-construction house types (0, 1, 4, 5) need no sizing pass.
    bool IsNewConstruction() const;
    // The template named by the settings: the custom one when chosen, else the standard one.
    static std::string TemplatePath();
};
