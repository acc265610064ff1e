#include "results/results_grid_layout.h"

#include "engine/calc_results.h"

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
    headings.resize(resultsColumnCount);
    for (int k = 0; k < 5; ++k) {
        const std::string name = orientationNames[k];
        const auto set = [&](int col, const std::string& group, const char* what) {
            headings[col] = "Window " + group + " " + name + " " + what;
        };
        const int energy = AnnualEnergyColumn(k);
        set(energy, "Annual Energy", "Cooling per Unit Area");
        set(energy + 1, "Annual Energy", "Heating per Unit Area");
        set(energy + 2, "Annual Energy", "Cooling");
        set(energy + 3, "Annual Energy", "Heating");
        const int cost = EnergyCostColumn(k);
        set(cost, "Energy Cost", "Cooling per Unit Area");
        set(cost + 1, "Energy Cost", "Heating per Unit Area");
        set(cost + 2, "Energy Cost", "Cooling Cost");
        set(cost + 3, "Energy Cost", "Heating Cost");
        set(cost + 4, "Energy Cost", "Total Cost");
        const int peak = PeakColumn(k);
        set(peak, "Peak Energy", "Cooling per Unit Area");
        set(peak + 1, "Peak Energy", "Heating per Unit Area");
        set(peak + 2, "Peak Energy", "Cooling");
        set(peak + 3, "Peak Energy", "Heating");
    }
    // Files exported from the grid carry this heading, and other programs may look the column
    // up by it.
    headings[AnnualEnergyColumn(3) + 2] = "Window Annual Energy West Cooingl";
    headings[resultsTemplateColumn] = "DOE-2 Template File";
    return headings;
}

std::vector<int> ResultsGridWidths() {
    std::vector<int> widths(resultsColumnCount, 90);
    widths[0] = 30;
    widths[1] = 150;
    widths[2] = 150;
    widths[3] = 100;
    widths[resultsTemplateColumn] = 150;
    return widths;
}
