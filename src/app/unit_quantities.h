#pragma once

// The unit quantity codes the program converts by (see app/units.h), with their IP and SI units.
constexpr int UFACTOR_QUANTITY = 3;           // Btu/h-ft2-F | W/m2-C
constexpr int LENGTH_QUANTITY = 6;            // inches | mm
constexpr int PERCENT_QUANTITY = 8;           // %
constexpr int AREA_QUANTITY = 20;             // ft2 | m2
constexpr int AIR_LEAKAGE_QUANTITY = 30;      // cfm/ft2 | l/s-m2
constexpr int PEAK_POWER_QUANTITY = 31;       // kBtu/hr | kW
constexpr int ENERGY_INTENSITY_QUANTITY = 32; // kWh/ft2 | kWh/m2
constexpr int SMALL_ENERGY_QUANTITY = 34;     // kBtu | MJ
constexpr int ANNUAL_ENERGY_QUANTITY = 35;    // MBtu | GJ
