#pragma once

// The list of a rate library: one row per rate (ID, name, cost) in a grid, from which a rate is
// opened in its detail view, copied to new IDs or deleted. The electric and the gas list differ
// only in their RateLibrary.

#include "grid/my_cug.h"
#include "libraries/rate_library.h"
#include "views/library_list_view.h"

#include <string>

class CRatesView : public CLibraryListView {
public:
    explicit CRatesView(const RateLibrary& library);

    void OnInitialUpdate() override;
    void InitGrid();
    void QueryTable() override;
    void CopyRecord(long oldId, long newId) override;
    // Hands the current row's ID and cost to the detail view.
    void OnButtonDetailedView() override;

    MyCug grid;
    // The ID of the row to make current after the first fill; empty for none.
    std::string startIdText;

private:
    const RateLibrary& library;
};
