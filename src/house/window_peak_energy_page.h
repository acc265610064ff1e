#pragma once

// The "Window Peak Energy" result page: peak cooling and heating per window area and in total,
// per orientation. Unit labels of rows 1 to 4 in windowPageUnitIds' order.

#include "house/window_results_page.h"
#include "resources/result_pages_template.h"

class CWindowPeakEnergyPage : public CWindowResultsPage {
public:
    CWindowPeakEnergyPage()
        : CWindowResultsPage(windowPeakEnergyPageTemplate, 4, windowPageUnitIds) {}
};
