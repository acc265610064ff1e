#pragma once

// A copy of the sample database open on the shared connection, with one house of fixture rows
// (ID 900: five window groups, one of them user-defined, window types with a 40-character name
// and a 30-character source and one with percent signs in its name), a fixed report clock
// (03/07/26 09:05:02), the DOE-2 directory in the test's folder and a settings file in force.

#include "app/app_settings.h"
#include "app/domvik_app.h"
#include "house/house_report.h"
#include "support/sample_database.h"
#include "support/scripted_answerer.h"
#include "support/temp_workplace.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

struct HouseReportFixture : ::testing::Test {
    static constexpr int kHouse = 900;

    TempWorkplace work;
    std::filesystem::path db = CopySampleDatabase(work);
    std::filesystem::path iniFile = work.WriteFile("Domvik6.ini", "[Domvik]\n");
    ScriptedAnswerer answers;
    CAppSettings savedSettings = theSettings;
    int savedUnitSystem = unitSystem;

    HouseReportFixture() {
        theApp.defaultDbPath = db.string();
        theApp.sharedDb.Open(db.string());
        theApp.SetProfileFile(iniFile);
        theSettings.doe2Directory = work.Dir().string() + "/";
        theSettings.showSourceEnergy = true;
        theSettings.siteToSource = 3.0f;
        theSettings.useGTCModel = false;
        unitSystem = 0;
        SetReportClock([] {
            std::tm time{};
            time.tm_year = 126;
            time.tm_mon = 2;
            time.tm_mday = 7;
            time.tm_hour = 9;
            time.tm_min = 5;
            time.tm_sec = 2;
            return time;
        });
        Execute("INSERT INTO LOOKUP_Window (ID, Name, Ufactor, SHGC, Area, Width, Height, "
                "Protected, Infiltration, Source) VALUES "
                "(900, 'Triple Low-E Krypton, Fibreglass Frm', 1.1, 0.3, 1.8, 1200, 1500, 0, "
                "0.5, 'Maker test sheet 2020 / row 31'), "
                "(901, 'Tint 5%s %d%%', 2.78, 0.57, 1.8, 1200, 1500, 0, 1.52, NULL)");
        Execute("INSERT INTO DOMVIK_House (ID, Name, HouseTypeID, EnvelopePackage, "
                "FoundationType, HVACSystemType, TotalFloorArea, TotalWindowArea, ElecCostID, "
                "ElectCost, GasCostID, GasCost, Description, LocationID, Template, WindowLock, "
                "Status) VALUES (900, 'Golden House', 0, 8, 0, 0, 167.2, 20.94, 8, 0.15, 8, "
                "1.25, 'Report fixture', 11, NULL, 0, 1)");
        Execute("INSERT INTO DOMVIK_WindowList (HouseID, iWindow, WindowID, Orientation, Area, "
                "Ufactor, SHGC, Infiltration, SolarGainControl) VALUES "
                "(900, 0, 900, 'North', 5.0, 1.1, 0.3, 0.5, 2), "
                "(900, 1, 901, 'East', 4.0, 2.78, 0.57, 1.52, 1), "
                "(900, 2, 21, 'South', 7.0, 1.7, 0.4, 1.02, 5), "
                "(900, 3, -1, 'West', 3.5, 2.5, 0.6, 0.8, 3), "
                "(900, 4, 36, 'Skylight', 1.44, 3.01, 0.35, 1.52, 1)");
    }
    ~HouseReportFixture() override {
        SetReportClock({});
        theApp.sharedDb.Close();
        theApp.defaultDbPath.clear();
        theApp.SetProfileFile({});
        theSettings = savedSettings;
        unitSystem = savedUnitSystem;
    }

    static void Execute(const std::string& sql) { theApp.sharedDb.Execute(sql); }

    // Stores results of a run: the whole house's four rows, then, for a run by orientation,
    // those of North to Skylight (rows beyond count are left out).
    static void StoreResults(int houseId, int count) {
        static const char* const units[4] = {"MBtu", "kWh", "kBtu", "kW"};
        static const double values[6][4] = {
            {45.5, 2345.6, 38.2, 3.1}, {3.1, 120.0, 2.5, 0.4},  {2.2, 310.5, 1.9, 0.9},
            {-1.8, 402.0, 2.8, 1.2},   {1.9, 355.5, 1.6, 1.05}, {0.6, 88.25, 0.9, 0.35},
        };
        for (int k = 0; k < count; ++k)
            Execute("INSERT INTO DOMVIK_Results (HouseID, Results_Orientation, Results_Type, "
                    "Results_Units, Results) VALUES (" +
                    std::to_string(houseId) + ", " + std::to_string(k / 4 + 1) + ", " +
                    std::to_string(k % 4 + 1) + ", '" + units[k % 4] + "', " +
                    std::to_string(values[k / 4][k % 4]) + ")");
    }

    std::filesystem::path ReportPath() const { return work / "domvikReport.tmp"; }
};
