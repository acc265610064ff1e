#pragma once

// Small DOE-2 reports for the readers and the run driver.
#include "engine_fixture.h"

#include <string>
#include <vector>

// A design parameters block; the numbers stand on the fourth line after the "SUPPLY" line.
inline std::vector<std::string> DesignBlock(const std::string& system, const std::string& numbers) {
    return {"REPORT- SV-A  SYSTEM DESIGN PARAMETERS                      " + system,
            "",
            "                 SYSTEM    SUPPLY   EXHAUST",
            "   TYPE          (CFM)     (CFM)    FAN (KW)",
            "  SUPPLY in a later line does not count",
            "  ----------------------------------------",
            "  " + numbers,
            ""};
}

inline std::string SizingReport(const std::string& foundation,
                                const std::vector<std::string>& blocks) {
    std::vector<std::string> lines = {"DOE-2 sizing", foundation};
    for (const auto& block : blocks) {
        const auto more =
            DesignBlock(block.substr(0, block.find(':')), block.substr(block.find(':') + 1));
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return JoinLines(lines);
}

inline const std::string kNumbers = "1200. 2 3 4 5 6 7 36.5 0.75 48.2 11 12";

// A monthly loads summary block: line 10 units, line 39 totals, line 40 maxima. The values of
// one system are its base values times scale.
inline std::vector<std::string> LoadsBlock(
    const std::string& system, float scale,
    const std::string& unitsLine = "      MONTH  X (MBTU) (KBTU/HR) D H (KWH) (KW) (KWH) (KW)") {
    std::vector<std::string> lines(41, "  filler");
    const auto n = [scale](double v) { return std::to_string(v * scale); };
    lines[0] = "REPORT- SS-H  SYSTEM MONTHLY LOADS SUMMARY FOR              " + system;
    lines[10] = unitsLine;
    lines[39] = "TOTAL " + n(100) + " " + n(1500.5) + " 0 " + n(2500.25) + " " + n(3000.75);
    lines[40] = "MAX  1 " + n(22.5) + " 0 " + n(33.25) + " " + n(44.125);
    return lines;
}

inline std::string LoadsReport(const std::string& foundation,
                               const std::vector<std::string>& systems, const char* end = "\r\n") {
    std::vector<std::string> lines = {"DOE-2 final", "##set1 Fdn_Type " + foundation};
    float scale = 1;
    for (const auto& system : systems) {
        const auto block = LoadsBlock(system, scale);
        lines.insert(lines.end(), block.begin(), block.end());
        scale += 1;
    }
    return JoinLines(lines, end);
}
