/*
 * Exchanges a grid of result texts and a list of unit labels with a page's controls; the derived
 * page gives the row count and the label IDs.
 */
#include "house/window_results_page.h"

#include "platform/data_exchange.h"
#include "resources/result_pages_template.h"

// The span is a view, not a copy: the ID array must outlive the page.
CWindowResultsPage::CWindowResultsPage(const DlgTemplate& pageTemplate, int rowCount,
                                       std::span<const int> unitIds)
    : CTemplateForm(pageTemplate), values(static_cast<size_t>(rowCount)), units(unitIds.size()),
      unitIds(unitIds) {
}

// Row r uses row r of windowPageValueIds, so rowCount must not exceed that table's rows.
void CWindowResultsPage::DoDataExchange(CDataExchange& dx) {
    for (size_t row = 0; row < values.size(); ++row)
        for (size_t o = 0; o < values[row].size(); ++o)
            dx.Text(windowPageValueIds[row][o], values[row][o]);
    for (size_t i = 0; i < unitIds.size(); ++i)
        dx.Text(unitIds[i], units[i]);
}
