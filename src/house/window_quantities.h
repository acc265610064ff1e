#pragma once

// Unit quantity codes of a window's values (see app/units.h); its area is AREA_QUANTITY.
constexpr int UFACTOR_QUANTITY = 3;      // Btu/h-ft2-F | W/m2-C
constexpr int LENGTH_QUANTITY = 6;       // inches | mm
constexpr int PERCENT_QUANTITY = 8;      // %
constexpr int AIR_LEAKAGE_QUANTITY = 30; // cfm/ft2 | l/s-m2
