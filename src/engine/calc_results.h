#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Number of result slots of a run: slot k = 4 x orientation + type, orientation 0 whole house,
// 1 North, 2 East, 3 South, 4 West, 5 Skylight; type 0 annual heating, 1 annual cooling,
// 2 peak heating, 3 peak cooling.
inline constexpr int kResultSlotCount = 24;

// The window orientations by index: 0 North, 1 East, 2 South, 3 West, 4 Skylight.
inline constexpr std::array<const char*, 5> orientationNames = {"North", "East", "South", "West",
                                                                "Skylight"};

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
    // Set by a caller that keeps its window served during the run: asked while a DOE-2 program
    // runs, true stops it (with what it started) and fails the run with cancelled set.
    std::function<bool()> cancelRequested;
    bool cancelled = false;
    // Set by a caller with work that need not wait for the run, called once while the run's
    // first program runs (the batch reads and stores the house before, whose reports the run
    // removes only after that) or, when no program starts, before the run returns; and once
    // while its last program runs, when the run reads its decks and template no more (the batch
    // prepares its next house). They must not throw.
    std::function<void()> whileFirstProgramRuns;
    std::function<void()> whileLastProgramRuns;

    // Resolves the weather file name against the DOE-2 directory into weatherFile.
    // Returns 0 when the file exists, 1 when it is missing.
    int SetWeatherFile(const std::string& name);
    std::string GetWeatherFile() const { return weatherFile; }
    void SetResultsCurrent(bool current) { resultsCurrent = current; }

    // Writes the sizing and final decks into the DOE-2 directory and places the template copy
    // that they include. Returns 0, or -1 after showing the error in the simulation-error dialog.
    int WriteInputFiles();
    // The run name under which a deck that cannot be written is reported.
    static constexpr const char* deckErrorRunName = "Creat INP file Error";
    // The deck write without the dialog: false with the reason in message.
    bool WriteDecks(std::string& message);

    // Runs one calculation on the decks written before. Returns 1 when the results are ready,
    // 0 on failure with the reason in errorText. *templateStatus receives the template status.
    int RunSimulation(int* templateStatus);
    // Its two halves: the programs, up to the final report, then the reading of that report
    // into the result slots, with the last report named. Each returns 1 or 0 as RunSimulation
    // does. The reading may wait until the next run's first program has started.
    int RunPrograms(int* templateStatus);
    int ReadRunResults();
    // Places the files the next run's processor reads (the template copy and the keyword file)
    // ahead of RunPrograms, which then places them no more: while another run's simulator runs,
    // which reads none of them. False, with nothing noted, when the template or the weather file
    // is missing; the run then meets that again.
    bool PlaceProcessorFilesAhead();
    // Runs one DOE-2 program hidden in the DOE-2 directory and waits for it; runStatus = its exit
    // code, non-zero also when it could not be started or was killed (errorText then says why).
    // whileRunning, when given, is called once while the program runs.
    void RunProgram(const std::filesystem::path& program,
                    const std::function<void()>& whileRunning = {});

    // Turns the sizing report into sizing.inc. 0 when written, 1 otherwise (errorText says why).
    int ReadSizingResults(const std::filesystem::path& report);
    // Turns the final report's monthly loads summaries into readout.dat. 0 on success, 1 when the
    // result file cannot be written or the report is unreadable or incomplete (errorText says why);
    // a failure leaves no readout.dat, not even an earlier run's.
    int ExtractLoads(const std::filesystem::path& report);
    // Collects the error lines of the final report into errorText. 1 on error, 0 otherwise.
    int CheckSimulationErrors();
    // Reads readout.dat into the result slots. Returns false, leaving every slot as it was and the
    // reason in errorText, when the file is missing or does not fill the run's 4 or 24 slots.
    bool ReadResults();

    // The slots a run fills: 4 for the whole house, 24 by orientation.
    int RunSlotCount() const { return orientationMode == 0 ? 4 : kResultSlotCount; }
    // A house type that is no existing construction needs no sizing pass.
    bool IsNewConstruction() const;
    // The template named by the settings: the custom one when chosen, else the standard one.
    static std::string TemplatePath();

    // ---- Result accessors -------------------------------------------------------------------
    // Display texts of the results: values read from the slots' IP texts (an empty text reads as
    // 0), converted to the display unit system, with fixed decimals. Floor and window areas are
    // passed in SI (m2). The electric rate is currency per kWh; the gas rate currency per
    // 100 000 Btu, so one MBtu costs ten times it. None of them changes the object.

    // Whole house (slots 0 to 3). Heating and total cost take the gas rate first.
    std::string GetHouseAnnualCooling() const;
    std::string GetHouseCoolingUnits() const;
    std::string GetHouseAnnualHeating() const;
    std::string GetHouseHeatingUnits() const;
    // Heating plus cooling, as source energy when the settings ask for it.
    std::string GetHouseTotalEnergy() const;
    std::string GetHouseCoolingPerFloorArea(float floorArea) const;
    std::string GetHouseCoolingPerAreaUnits() const;
    std::string GetHouseHeatingPerFloorArea(float floorArea) const;
    // Label of the heating and of the total energy per floor area.
    std::string GetHouseHeatingPerAreaUnits() const;
    std::string GetHouseTotalEnergyPerFloorArea(float floorArea) const;
    // "N/A" when the run gave no peak cooling; the report variant shows 0.00 instead.
    std::string GetHousePeakCooling() const;
    std::string GetHousePeakCoolingForReport() const;
    std::string GetHousePeakCoolingUnits() const;
    std::string GetHousePeakHeating() const;
    std::string GetHousePeakHeatingForReport() const;
    std::string GetHousePeakHeatingUnits() const;
    std::string GetHouseCoolingCost(double elecRate) const;
    std::string GetHouseHeatingCost(double gasRate, double elecRate) const;
    // The sum of the two costs as shown, each rounded to cents first.
    std::string GetHouseTotalCost(double gasRate, double elecRate) const;

    // Per orientation (slots 4 to 23). Each answers "N/A" when its result is missing; the
    // per-area members also when the window area is not positive. Costs take the electric rate
    // first.
    std::string GetNorthAnnualCoolingPerArea(double windowArea) const;
    std::string GetNorthAnnualHeatingPerArea(double windowArea) const;
    std::string GetNorthAnnualCooling() const;
    std::string GetNorthAnnualHeating() const;
    std::string GetNorthCoolingCostPerArea(double windowArea, double elecRate) const;
    std::string GetNorthHeatingCostPerArea(double windowArea, double elecRate,
                                           double gasRate) const;
    std::string GetNorthCoolingCost(double elecRate) const;
    std::string GetNorthHeatingCost(double elecRate, double gasRate) const;
    std::string GetNorthTotalCost(double elecRate, double gasRate) const;
    std::string GetNorthPeakCoolingPerArea(double windowArea) const;
    std::string GetNorthPeakHeatingPerArea(double windowArea) const;
    std::string GetNorthPeakCooling() const;
    std::string GetNorthPeakHeating() const;

    std::string GetEastAnnualCoolingPerArea(double windowArea) const;
    std::string GetEastAnnualHeatingPerArea(double windowArea) const;
    std::string GetEastAnnualCooling() const;
    std::string GetEastAnnualHeating() const;
    std::string GetEastCoolingCostPerArea(double windowArea, double elecRate) const;
    std::string GetEastHeatingCostPerArea(double windowArea, double elecRate, double gasRate) const;
    std::string GetEastCoolingCost(double elecRate) const;
    std::string GetEastHeatingCost(double elecRate, double gasRate) const;
    std::string GetEastTotalCost(double elecRate, double gasRate) const;
    std::string GetEastPeakCoolingPerArea(double windowArea) const;
    std::string GetEastPeakHeatingPerArea(double windowArea) const;
    std::string GetEastPeakCooling() const;
    std::string GetEastPeakHeating() const;

    std::string GetSouthAnnualCoolingPerArea(double windowArea) const;
    std::string GetSouthAnnualHeatingPerArea(double windowArea) const;
    std::string GetSouthAnnualCooling() const;
    std::string GetSouthAnnualHeating() const;
    std::string GetSouthCoolingCostPerArea(double windowArea, double elecRate) const;
    std::string GetSouthHeatingCostPerArea(double windowArea, double elecRate,
                                           double gasRate) const;
    std::string GetSouthCoolingCost(double elecRate) const;
    std::string GetSouthHeatingCost(double elecRate, double gasRate) const;
    std::string GetSouthTotalCost(double elecRate, double gasRate) const;
    std::string GetSouthPeakCoolingPerArea(double windowArea) const;
    std::string GetSouthPeakHeatingPerArea(double windowArea) const;
    std::string GetSouthPeakCooling() const;
    std::string GetSouthPeakHeating() const;

    std::string GetWestAnnualCoolingPerArea(double windowArea) const;
    std::string GetWestAnnualHeatingPerArea(double windowArea) const;
    std::string GetWestAnnualCooling() const;
    std::string GetWestAnnualHeating() const;
    std::string GetWestCoolingCostPerArea(double windowArea, double elecRate) const;
    std::string GetWestHeatingCostPerArea(double windowArea, double elecRate, double gasRate) const;
    std::string GetWestCoolingCost(double elecRate) const;
    std::string GetWestHeatingCost(double elecRate, double gasRate) const;
    std::string GetWestTotalCost(double elecRate, double gasRate) const;
    std::string GetWestPeakCoolingPerArea(double windowArea) const;
    std::string GetWestPeakHeatingPerArea(double windowArea) const;
    std::string GetWestPeakCooling() const;
    std::string GetWestPeakHeating() const;

    std::string GetSkylightAnnualCoolingPerArea(double windowArea) const;
    std::string GetSkylightAnnualHeatingPerArea(double windowArea) const;
    std::string GetSkylightAnnualCooling() const;
    std::string GetSkylightAnnualHeating() const;
    std::string GetSkylightCoolingCostPerArea(double windowArea, double elecRate) const;
    std::string GetSkylightHeatingCostPerArea(double windowArea, double elecRate,
                                              double gasRate) const;
    std::string GetSkylightCoolingCost(double elecRate) const;
    std::string GetSkylightHeatingCost(double elecRate, double gasRate) const;
    std::string GetSkylightTotalCost(double elecRate, double gasRate) const;
    std::string GetSkylightPeakCoolingPerArea(double windowArea) const;
    std::string GetSkylightPeakHeatingPerArea(double windowArea) const;
    std::string GetSkylightPeakCooling() const;
    std::string GetSkylightPeakHeating() const;

    // The orientation given by name ("North", "East", "South", "West", "Skylight", letter case
    // counts); an empty text for any other name.
    std::string GetWindowAnnualCoolingPerArea(const std::string& name, double windowArea) const;
    std::string GetWindowAnnualHeatingPerArea(const std::string& name, double windowArea) const;
    std::string GetWindowAnnualCooling(const std::string& name) const;
    std::string GetWindowAnnualHeating(const std::string& name) const;
    std::string GetWindowCoolingCostPerArea(const std::string& name, double windowArea,
                                            double elecRate) const;
    std::string GetWindowHeatingCostPerArea(const std::string& name, double windowArea,
                                            double elecRate, double gasRate) const;
    std::string GetWindowCoolingCost(const std::string& name, double elecRate) const;
    std::string GetWindowHeatingCost(const std::string& name, double elecRate,
                                     double gasRate) const;
    std::string GetWindowTotalCost(const std::string& name, double elecRate, double gasRate) const;
    std::string GetWindowPeakCoolingPerArea(const std::string& name, double windowArea) const;
    std::string GetWindowPeakHeatingPerArea(const std::string& name, double windowArea) const;
    std::string GetWindowPeakCooling(const std::string& name) const;
    std::string GetWindowPeakHeating(const std::string& name) const;

    // Labels of the peak cooling and peak heating per window area (the same for every
    // orientation of a run).
    std::string GetPeakCoolingPerAreaUnits() const;
    std::string GetPeakHeatingPerAreaUnits() const;

    // The formatting shared by the orientations: one slot's value and unit texts to display text.
    static std::string FormatAnnualHeating(const std::string& value, const std::string& unit);
    static std::string FormatAnnualHeatingPerArea(const std::string& value, const std::string& unit,
                                                  double windowArea);
    static std::string FormatAnnualCoolingPerArea(const std::string& value, double windowArea);
    static std::string FormatPeakHeating(const std::string& value, const std::string& unit);
    static std::string FormatPeakHeatingPerArea(const std::string& value, const std::string& unit,
                                                double windowArea);
    // ---- End of result accessors ------------------------------------------------------------

private:
    // The run's files and passes; firstProgramWork is the caller's work for the first program.
    int RunPasses(const std::function<void()>& firstProgramWork, int* templateStatus);
    // The template copy, with its status, and the keyword file; false, with errorText, when the
    // template or the weather file is missing.
    bool PlaceProcessorFiles(int* templateStatus);
    std::string WeatherCopyError() const;

    // The template status of files placed ahead for the next run.
    std::optional<int> placedTemplateStatus;
};
