#pragma once

// The "Window Energy Cost" result page: cooling and heating cost per window area, cooling,
// heating and total cost, per orientation. Unit labels of rows 1 and 2.

#include "house/window_results_page.h"
#include "resources/result_pages_template.h"

class CWindowEnergyCostPage : public CWindowResultsPage {
public:
    CWindowEnergyCostPage()
        : CWindowResultsPage(windowEnergyCostPageTemplate, 5, costPageUnitIds) {}
};
