#pragma once

// The "Window Annual Energy" result page: annual cooling and heating per window area and in
// total, per orientation. Unit labels of rows 1 to 4 in windowPageUnitIds' order.

#include "house/window_results_page.h"
#include "resources/result_pages_template.h"

class CWindowAnnualEnergyPage : public CWindowResultsPage {
public:
    CWindowAnnualEnergyPage()
        : CWindowResultsPage(windowAnnualEnergyPageTemplate, 4, windowPageUnitIds) {}
};
