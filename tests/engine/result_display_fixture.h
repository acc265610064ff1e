/*
 * Shared helpers for checking the result accessors of CCalcResults under chosen display settings.
 * A test holds a CDisplaySettings object while it checks, puts known texts into an orientation's
 * slots with FillOrientation, and then calls the accessors through the member pointers in
 * orientationMembers, so one loop can cover five orientations. The settings are globals, so the
 * object has to live as long as the calls that depend on them. The table has no entry for the
 * whole house, which shifts its index by one against the orientation numbers.
 */
#pragma once

#include "app/app_settings.h"
#include "engine/calc_results.h"

#include <array>
#include <string>

// Display settings for one result-accessor check, restored when it ends.
class CDisplaySettings {
public:
    // The initialisers save the old globals before the body overwrites them. Objects may be
    // nested, as scopes end in reverse order and each puts back what it found.
    CDisplaySettings(int system, bool showSource, float siteToSource)
        : savedSystem(unitSystem), savedShowSource(theSettings.showSourceEnergy),
          savedSiteToSource(theSettings.siteToSource) {
        unitSystem = system;
        theSettings.showSourceEnergy = showSource;
        theSettings.siteToSource = siteToSource;
    }
    ~CDisplaySettings() {
        unitSystem = savedSystem;
        theSettings.showSourceEnergy = savedShowSource;
        theSettings.siteToSource = savedSiteToSource;
    }
    // A copy would restore the saved values a second time, at its own end, and could undo settings
    // made since.
    CDisplaySettings(const CDisplaySettings&) = delete;
    CDisplaySettings& operator=(const CDisplaySettings&) = delete;

private:
    int savedSystem;
    bool savedShowSource;
    float savedSiteToSource;
};

constexpr int IP = 0;
constexpr int SI = 1;

// Square feet in one square metre, for areas written in ft2 and passed in SI.
constexpr double FT2_PER_M2 = 10.7643;

// The four results of one orientation (0 whole house, 1 North ... 5 Skylight), value and unit
// texts in slot order: heating, cooling, peak heating, peak cooling.
struct SlotTexts {
    // The pointers are only read while the slots are filled. Each value needs a text, "" for none:
    // a field left out of the initialiser is null, which a std::string cannot be assigned from.
    const char* heating;
    const char* heatingUnit;
    const char* cooling;
    const char* coolingUnit;
    const char* peakHeating;
    const char* peakHeatingUnit;
    const char* peakCooling;
    const char* peakCoolingUnit;
};

inline void FillOrientation(CCalcResults& calc, int orientation, const SlotTexts& texts) {
    // Orientation 2 fills slots 8 to 11 and 5 fills 20 to 23. The number is not checked, so it
    // must be from 0 to 5.
    const int first = 4 * orientation;
    calc.resultValue[first] = texts.heating;
    calc.resultUnits[first] = texts.heatingUnit;
    calc.resultValue[first + 1] = texts.cooling;
    calc.resultUnits[first + 1] = texts.coolingUnit;
    calc.resultValue[first + 2] = texts.peakHeating;
    calc.resultUnits[first + 2] = texts.peakHeatingUnit;
    calc.resultValue[first + 3] = texts.peakCooling;
    calc.resultUnits[first + 3] = texts.peakCoolingUnit;
}

// The per-orientation result accessors of CCalcResults.
using AreaText = std::string (CCalcResults::*)(double) const;
using PlainText = std::string (CCalcResults::*)() const;
using AreaRateText = std::string (CCalcResults::*)(double, double) const;
using AreaRatesText = std::string (CCalcResults::*)(double, double, double) const;
using RateText = std::string (CCalcResults::*)(double) const;
using RatesText = std::string (CCalcResults::*)(double, double) const;

// The thirteen members of one orientation, in the order of the quantities.
struct OrientationMembers {
    // Filled by position. Several neighbours share a type, for example annualCooling and
    // annualHeating, so the compiler does not notice if two are swapped; keep this order and the
    // macro's the same.
    const char* name;
    AreaText annualCoolingPerArea;
    AreaText annualHeatingPerArea;
    PlainText annualCooling;
    PlainText annualHeating;
    AreaRateText coolingCostPerArea;
    AreaRatesText heatingCostPerArea;
    RateText coolingCost;
    RatesText heatingCost;
    RatesText totalCost;
    AreaText peakCoolingPerArea;
    AreaText peakHeatingPerArea;
    PlainText peakCooling;
    PlainText peakHeating;
};

// For North, #O gives the text "North" and ## builds names such as GetNorthAnnualCooling. An
// accessor that is renamed or changes its parameters therefore stops the build here.
#define ORIENTATION_MEMBERS(O)                                                                     \
    {                                                                                              \
#O, &CCalcResults::Get##O##AnnualCoolingPerArea,                                           \
            &CCalcResults::Get##O##AnnualHeatingPerArea, &CCalcResults::Get##O##AnnualCooling,     \
            &CCalcResults::Get##O##AnnualHeating, &CCalcResults::Get##O##CoolingCostPerArea,       \
            &CCalcResults::Get##O##HeatingCostPerArea, &CCalcResults::Get##O##CoolingCost,         \
            &CCalcResults::Get##O##HeatingCost, &CCalcResults::Get##O##TotalCost,                  \
            &CCalcResults::Get##O##PeakCoolingPerArea, &CCalcResults::Get##O##PeakHeatingPerArea,  \
            &CCalcResults::Get##O##PeakCooling, &CCalcResults::Get##O##PeakHeating                 \
    }

// Index o - 1 for orientation o (1 North ... 5 Skylight).
inline const std::array<OrientationMembers, 5> orientationMembers = {
    {ORIENTATION_MEMBERS(North), ORIENTATION_MEMBERS(East), ORIENTATION_MEMBERS(South),
     ORIENTATION_MEMBERS(West), ORIENTATION_MEMBERS(Skylight)}};

#undef ORIENTATION_MEMBERS
