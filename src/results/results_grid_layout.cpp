/*
 * Defines what each column of the results grid is called, how wide it is and whether its cells
 * carry a unit. The functions share the column numbers of the header, where the window groups fill
 * columns 13 to 77 without gaps: annual energy from 13, cost from 33, peak from 58. A change to a
 * group's size must therefore reach the header's formulas, the item lists and the ranges tested
 * here together.
 */
#include "results/results_grid_layout.h"

#include "engine/calc_results.h"

bool ShowsValueAndUnit(int col) {
    if ((col >= 3 && col <= 5) || (col >= 9 && col <= 12))
        return true;
    for (int k = 0; k < 5; ++k) {
        const auto within = [col](int first, int count) {
            return col >= first && col < first + count;
        };
        // Only the first two of an orientation's five cost columns count. For orientation 2 the
        // costs start at 43, so 43 and 44 answer true, while 45 to 47 answer false.
        if (within(AnnualEnergyColumn(k), 4) || within(EnergyCostColumn(k), 2) ||
            within(PeakColumn(k), 4))
            return true;
    }
    return false;
}

std::string TotalEnergyHeading(bool sourceEnergy) {
    return std::string("Whole House Energy") + (sourceEnergy ? " (Source)" : " (Site)");
}

std::vector<std::string> ResultsGridHeadings(bool sourceEnergy) {
    std::vector<std::string> headings = {"ID",
                                         "Name",
                                         "Location",
                                         "Whole House Cooling",
                                         "Whole House Heating",
                                         TotalEnergyHeading(sourceEnergy),
                                         "Whole House Cooling Cost ($)",
                                         "Whole House Heating Cost ($)",
                                         "Whole House Total Cost ($)",
                                         "Whole House Cooling per Unit",
                                         "Whole House Heating per Unit",
                                         "Whole House Peak Cool",
                                         "Whole House Peak Heat"};
    // The list above fills columns 0 to 12; the rest must exist as empty texts before the loop
    // assigns them by index.
    headings.resize(resultsColumnCount);
    // The annual energy and peak groups share their four items; the cost group has five.
    const char* const energyItems[] = {"Cooling per Unit Area", "Heating per Unit Area", "Cooling",
                                       "Heating"};
    const char* const costItems[] = {"Cooling per Unit Area", "Heating per Unit Area",
                                     "Cooling Cost", "Heating Cost", "Total Cost"};
    for (int k = 0; k < 5; ++k) {
        // Taking the items by reference to the array keeps their number, so the same lambda writes
        // four or five headings from the group's first column on.
        const auto group = [&](int first, const char* title, const auto& items) {
            for (const char* item : items)
                headings[first++] =
                    std::string("Window ") + title + " " + orientationNames[k] + " " + item;
        };
        group(AnnualEnergyColumn(k), "Annual Energy", energyItems);
        group(EnergyCostColumn(k), "Energy Cost", costItems);
        group(PeakColumn(k), "Peak Energy", energyItems);
    }
    // Files exported from the grid carry this heading, and other programs may look the column
    // up by it.
    headings[AnnualEnergyColumn(3) + 2] = "Window Annual Energy West Cooingl";
    headings[resultsTemplateColumn] = "DOE-2 Template File";
    return headings;
}

std::vector<int> ResultsGridWidths() {
    // Columns not set below keep 90 pixels.
    std::vector<int> widths(resultsColumnCount, 90);
    widths[0] = 30;
    widths[1] = 150;
    widths[2] = 150;
    widths[3] = 100;
    widths[resultsTemplateColumn] = 150;
    return widths;
}
