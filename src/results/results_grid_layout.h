#pragma once

// The columns of the results grid: the house's ID, name and location, its whole-house results,
// thirteen window columns for each orientation in three groups (annual energy, energy cost,
// peak), and the template of its last run.

#include <string>
#include <vector>

inline constexpr int resultsColumnCount = 79;
inline constexpr int resultsTotalEnergyColumn = 5;
inline constexpr int resultsTemplateColumn = 78;

// The first column of each window group for the orientation with this index (0 North ...
// 4 Skylight).
inline constexpr int AnnualEnergyColumn(int orientation) {
    return 13 + 4 * orientation;
}
inline constexpr int EnergyCostColumn(int orientation) {
    return 33 + 5 * orientation;
}
inline constexpr int PeakColumn(int orientation) {
    return 58 + 4 * orientation;
}

// Whether the column's cells show a value and its unit (or "N/A"): the whole-house energies,
// energies per floor area and peaks, and each orientation's energies, costs per window area and
// peaks. The other columns show one text each.
bool ShowsValueAndUnit(int col);

// The heading of the total energy column, which tells source from site energy.
std::string TotalEnergyHeading(bool sourceEnergy);
// Every heading in column order.
std::vector<std::string> ResultsGridHeadings(bool sourceEnergy);
// Every column width in pixels, in column order.
std::vector<int> ResultsGridWidths();
