/*
 * Loads the processor's description, checks it against the deck and simulates the year, gathering
 * the output in one report text that is saved at the end. Run mode 0 reports equipment sizes and
 * design values from unlimited loads; other modes simulate with given or newly sized equipment, or
 * with ideal loads, and report monthly loads. Mode 2 also repeats the year without each
 * orientation's windows and reports the difference. Exceptions during the simulation become error
 * lines in the report, so only a failed save changes the exit code.
 */
#include "bdl_simulator.h"

#include "building_description.h"
#include "engine/doe2_files.h"
#include "hourly_simulation.h"
#include "house_model.h"
#include "sim_report.h"
#include "simulation_library.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <future>
#include <iostream>
#include <stdexcept>

namespace {

// Indexed by the same number as house.windows, so the order here has to follow that of the window
// groups.
constexpr const char* kOrientationSystems[kOrientations] = {"NSYS", "ESYS", "SSYS", "WSYS", "HSYS"};

// Equipment sized from the loads of a simulation with unlimited capacity.
CEquipmentSize SizeEquipment(const CHouseModel& m, const std::array<double, 3>& peaks) {
    // The peaks are heating, sensible cooling and total cooling, in that order. With sizing
    // factors of 1, a sensible ratio of 0.75 and cooling peaks of 20000 sensible and 24000 total,
    // the total capacity rises from 24000 to 20000 / 0.75 = 26667, of which 20000 is sensible. The
    // floors of 1000 and 6000 give even a house without load some equipment.
    CEquipmentSize size;
    size.heatCapacity = std::max(1000.0, peaks[0] * m.heatSizing);
    size.coolCapacity = std::max(6000.0, peaks[2] * m.coolSizing);
    // The sensible capacity must cover the sensible peak as well.
    size.coolCapacity = std::max(size.coolCapacity, peaks[1] * m.coolSizing / m.coolSensibleRatio);
    size.coolSensibleCapacity = size.coolCapacity * m.coolSensibleRatio;
    // A heating capacity of 59400 gives 59400 / 59.4 = 1000. Only a gas furnace can raise the fan
    // flow above what cooling asks for.
    const double heatingFlow = size.heatCapacity / (1.08 * 55);
    size.fanFlow = std::max(size.coolCapacity / 12000 * m.cfmPerTon,
                            m.hvacType == kGasFurnace ? heatingFlow : 0.0);
    return size;
}

class CRun {
public:
    CRun(const std::filesystem::path& folder, CReportWriter& text) : folder(folder), text(text) {}

    void Simulate() {
        const auto digest = CBuildingDescription::DigestOf(folder / doe2files::kProgramDeck);
        const CBuildingDescription description = LoadDescription(digest);
        if (!description.errors.empty()) {
            text.Line("  THE BUILDING DESCRIPTION HAS INPUT ERRORS; NOTHING WAS SIMULATED");
            for (const std::string& error : description.errors)
                text.Error(error);
            return;
        }
        text.Line("  RUN       " + Value(description, "RUN-ID"));
        text.Line("  LOCATION  " + Value(description, "LOCATION"));
        text.Line("  Fdn_Type  " + Value(description, "FOUNDATION"));
        const CSimulationLibrary library =
            CSimulationLibrary::Load(folder / doe2files::kLibraryCopy);
        const CWeatherYear weather = CWeatherYear::Load(folder / doe2files::kWeatherCopy);
        char site[200];
        std::snprintf(site, sizeof site, "  WEATHER   %s  LAT %.2f  LON %.2f",
                      weather.siteName.c_str(), weather.latitude, weather.longitude);
        text.Line(site);
        text.Line("");
        const CHouseModel house =
            CHouseModel::Build(description, library, folder / doe2files::kWindowCopy);
        for (const std::string& note : house.notes)
            text.Line("  NOTE: " + note);
        const CHourlySimulation simulation(weather);
        if (house.runMode == 0)
            SizingPass(simulation, house);
        else
            FinalPass(simulation, house);
    }

private:
    CBuildingDescription LoadDescription(const std::optional<std::uint64_t>& digest) {
        CBuildingDescription description =
            CBuildingDescription::Load(folder / CBuildingDescription::kFileName);
        if (!digest || *digest != description.deckDigest)
            throw std::runtime_error("the building description was made from another deck than " +
                                     std::string(doe2files::kProgramDeck) +
                                     "; run the processor first");
        return description;
    }

    static std::string Value(const CBuildingDescription& d, const std::string& keyword) {
        const auto found = d.values.find(keyword);
        return found == d.values.end() ? "" : found->second;
    }

    // The sensible peak, peaks[1], serves the sizing only and is not reported here.
    CSimReport::CDesign Design(const CHourlySimulation& simulation, const CHouseModel& m,
                               const CEquipmentSize& size, const std::array<double, 3>& peaks,
                               bool basement) const {
        CSimReport::CDesign d;
        d.equipment = size;
        d.floorArea = basement ? m.footprint : m.floorArea;
        d.volume = basement ? m.footprint * m.basementHeight : m.volume;
        d.heatingDesignTemp = simulation.HeatingDesignTemp();
        d.coolingDesignTemp = simulation.CoolingDesignTemp();
        d.fanKw = m.fanPower * size.fanFlow / 1000;
        d.peakHeatLoad = peaks[0];
        d.peakCoolLoad = peaks[2];
        return d;
    }

    void SizingPass(const CHourlySimulation& simulation, const CHouseModel& house) {
        // Null equipment pointers mean unlimited capacity, so the peaks show what the house asks
        // for and not what some equipment could deliver.
        const CSimulationResult loads = simulation.Run(house, nullptr, nullptr);
        CSimReport report(text);
        report.DesignParameters("SYS",
                                Design(simulation, house, SizeEquipment(house, loads.housePeaks),
                                       loads.housePeaks, false));
        if (house.HasBasement())
            report.DesignParameters("BSYS", Design(simulation, house,
                                                   SizeEquipment(house, loads.basementPeaks),
                                                   loads.basementPeaks, true));
    }

    void FinalPass(const CHourlySimulation& simulation, const CHouseModel& house) {
        CEquipmentSize main;
        CEquipmentSize basement;
        // The peaks stay zero when the description brings its own equipment, since no unlimited
        // year is run for sizing then, and the design report shows them as zero.
        std::array<double, 3> housePeaks{};
        std::array<double, 3> basementPeaks{};
        if (house.mainEquipment) {
            main = *house.mainEquipment;
            if (house.basementEquipment)
                basement = *house.basementEquipment;
        } else {
            // A new house: its equipment is sized for the house as it is described.
            const CSimulationResult loads = simulation.Run(house, nullptr, nullptr);
            housePeaks = loads.housePeaks;
            basementPeaks = loads.basementPeaks;
            main = SizeEquipment(house, loads.housePeaks);
            basement = SizeEquipment(house, loads.basementPeaks);
        }
        const CEquipmentSize* basementSize = house.HasBasement() ? &basement : nullptr;
        // Ideal loads: what the house needs, met in full by no equipment in particular.
        const auto run = [&](const CHouseModel& m) {
            // The choice follows the whole house, and the equipment keeps its size for a copy
            // without windows too, so the differences below come from the windows and not from
            // resized equipment.
            return house.idealLoads ? simulation.Run(m, nullptr, nullptr)
                                    : simulation.Run(m, &main, basementSize);
        };
        const CSimulationResult result = run(house);
        CSimReport report(text);
        report.DesignParameters("SYS", Design(simulation, house, main, housePeaks, false));
        if (house.HasBasement())
            report.DesignParameters("BSYS",
                                    Design(simulation, house, basement, basementPeaks, true));
        report.MonthlyLoads("SYS", result.house);
        if (house.HasBasement())
            report.MonthlyLoads("BSYS", result.basement);
        if (house.runMode != 2)
            return;
        // The years without one group of windows do not depend on each other: they run side by
        // side, each on its own copy of the house.
        std::array<std::future<CSimulationResult>, kOrientations> withoutWindows;
        // An orientation without window area starts no thread and leaves its future invalid. The
        // index is captured by value because the loop moves on. The threads share the simulation
        // and the equipment sizes, so Run must not change common state. If one result throws, the
        // other futures wait for their threads on destruction, before the captured locals go out
        // of scope.
        for (int o = 0; o < kOrientations; ++o)
            if (house.windows[o].area > 0)
                withoutWindows[o] = std::async(
                    std::launch::async, [&run, &house, o] { return run(house.WithoutWindows(o)); });
        for (int o = 0; o < kOrientations; ++o) {
            CSystemLoads delta;
            // Waits for that year and rethrows its exception, if it had one. A load of 50 with all
            // windows and 42 without this group leaves 8 for the group. The reports follow the
            // index order, whichever thread ends first.
            if (withoutWindows[o].valid())
                delta = result.total.Minus(withoutWindows[o].get().total);
            report.MonthlyLoads(kOrientationSystems[o], delta);
        }
    }

    const std::filesystem::path& folder;
    CReportWriter& text;
};

} // namespace

int CBdlSimulator::Run() {
    CReportWriter text;
    text.Line("DOMVIK HOURLY BUILDING SIMULATION");
    text.Line("");
    try {
        CRun(runFolder, text).Simulate();
    } catch (const std::exception& e) {
        // Whatever stops the simulation is reported in the report, where the error scan of
        // the final pass finds it.
        text.Error(e.what());
    }
    // A failed save cannot be told in the report itself, so it goes to the error stream and the
    // exit code.
    try {
        text.Save(runFolder / doe2files::kOutput);
    } catch (const std::exception& e) {
        std::cerr << "doesim: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
