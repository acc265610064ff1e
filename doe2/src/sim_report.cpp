/*
 * Formats simulation results as fixed-width report blocks and appends them to the shared report
 * writer. Both blocks build their rows with Numbers, and the monthly summary converts energies
 * with Energy first. Readers find values by line and column, so the blank lines and field widths
 * are part of the format.
 */
#include "sim_report.h"

#include <cstdio>

namespace {

constexpr const char* kMonthNames[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// A value too wide for its field is not cut but pushes the later columns to the right. The blank
// that leads the formats used here still separates it from its neighbour.
std::string Numbers(const std::initializer_list<double>& values, const char* format) {
    std::string line;
    char field[64];
    for (double value : values) {
        std::snprintf(field, sizeof field, format, value);
        line += field;
    }
    return line;
}

// Energy in the report's units: MBTU for the thermal groups, KWH for the electric ones.
double Energy(double value, int group) {
    // This relies on the thermal groups standing before kHeatElectric in the group order. Their
    // sums come in thousands of Btu, so 2500 prints as 2.5 MBTU.
    return group < kHeatElectric ? value / 1000 : value;
}

} // namespace

void CSimReport::DesignParameters(const std::string& system, const CDesign& d) {
    text.Line("REPORT- SV-A  SYSTEM DESIGN PARAMETERS                      " + system);
    text.Line("");
    text.Line("      SUPPLY     FAN    FLOOR     VOLUME  HEATING  COOLING      OUTSIDE    "
              "COOLING  SENSIBLE    HEATING  PEAK HEAT  PEAK COOL");
    text.Line("        FLOW   POWER     AREA             DESIGN T DESIGN T          AIR    "
              "CAPACITY    RATIO   CAPACITY       LOAD       LOAD");
    text.Line("       (CFM)    (KW)   (SQFT)     (CUFT)      (F)      (F)        (CFM)    "
              "(KBTU/HR)      (FRAC)  (KBTU/HR)  (KBTU/HR)  (KBTU/HR)");
    text.Line("  ----------------------------------------------------------------------------"
              "--------------------------------------------------");
    const CEquipmentSize& e = d.equipment;
    // A system without cooling has no capacity to divide by and shows a ratio of 0.
    const double ratio = e.coolCapacity > 0 ? e.coolSensibleCapacity / e.coolCapacity : 0;
    const double outsideAir = 0; // houses have no mechanical ventilation here
    // The twelve values must keep the order of the headings above. Capacities and peak loads are
    // divided by 1000 to turn Btu/h into KBTU/HR.
    text.Line(Numbers({e.fanFlow, d.fanKw, d.floorArea, d.volume, d.heatingDesignTemp,
                       d.coolingDesignTemp, outsideAir, e.coolCapacity / 1000, ratio,
                       e.heatCapacity / 1000, d.peakHeatLoad / 1000, d.peakCoolLoad / 1000},
                      " %10.3f"));
    text.Line("");
}

void CSimReport::MonthlyLoads(const std::string& system, const CSystemLoads& loads) {
    text.Line("REPORT- SS-H  SYSTEM MONTHLY LOADS SUMMARY FOR              " + system);
    text.Line("");
    text.Line("  ENERGY IS THE MONTH'S SUM, PEAK THE LARGEST HOURLY VALUE OF THE MONTH");
    text.Line("");
    text.Line("         HEATING LOAD            FURNACE FUEL            COOLING LOAD       "
              "     HEATING ELECTRIC        COOLING ELECTRIC");
    text.Line("  -------------------     -------------------     -------------------     "
              "-------------------     -------------------");
    text.Line("        ENERGY        PEAK      ENERGY        PEAK      ENERGY        PEAK"
              "      ENERGY        PEAK      ENERGY        PEAK");
    text.Line("");
    text.Line("");
    text.Line("");
    text.Line("MONTH       (MBTU)   (KBTU/HR)      (MBTU)   (KBTU/HR)      (MBTU)   (KBTU/HR)"
              "       (KWH)        (KW)       (KWH)        (KW)");
    text.Line("------------------------------------------------------------------------------"
              "--------------------------------------------------");
    for (int m = 0; m < 12; ++m) {
        std::string line = kMonthNames[m];
        // Pads the month to six characters, the width of "TOTAL ", so that the sums stand under
        // the monthly energies.
        line.resize(6, ' ');
        for (int g = 0; g < kGroups; ++g)
            line += Numbers({Energy(loads.energy[m][g], g), loads.peak[m][g]}, " %11.3f");
        text.Line(line);
        text.Line("");
    }
    text.Line("");
    text.Line("------------------------------------------------------------------------------"
              "--------------------------------------------------");
    text.Line("");
    std::string totals = "TOTAL ";
    std::string maxima = "MAX  ";
    for (int g = 0; g < kGroups; ++g) {
        // The twelve blanks are as wide as one " %11.3f" field and stand in for the group's second
        // column. Peaks skip the Energy conversion, because they are printed in KBTU/HR or KW as
        // they come.
        totals += Numbers({Energy(loads.AnnualEnergy(g), g)}, " %11.3f") + std::string(12, ' ');
        maxima += Numbers({loads.annualPeak[g]}, " %11.3f") + std::string(12, ' ');
    }
    text.Line(totals);
    text.Line(maxima);
    text.Line("");
}
