#pragma once

#include <cstdint>
#include <string>

// One window group of a house as the house list shows it: area, U-factor and air leakage in IP
// units whatever the display system.
struct WindowGroupTexts {
    std::string area;         // "%.3f"
    std::string areaUnits;    // always empty
    std::string uFactor;      // "%.5f"
    std::string shgc;         // "%.2f"
    std::string infiltration; // "%.5f"
    std::string solarGainControl;
    std::string windowName; // "User defined" for a negative ID, "Unknown" without a library row
    std::string windowID;   // IdText of the row's window ID

    // The stored values of one window row (SI), with the texts its IDs name in the libraries;
    // a null text means the library has no such row.
    static WindowGroupTexts FromRow(int32_t windowId, float area, float uFactor, float shgc,
                                    float infiltration, const std::string* solarGainDescription,
                                    const std::string* windowTypeName);
    // A window ID as the list shows it and the batch calculation takes it: "0" for a negative
    // (user-defined) ID.
    static std::string IdText(int32_t windowId);
};
