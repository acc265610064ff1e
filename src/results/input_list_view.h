#pragma once

// The house list as far as the view switching needs it. viewType is the list the house form
// returns to (0 the house list, 7 the results list); Detailed View opens the house form on the
// current row.
//
// Deleting a house removes its dependent rows first.

#include "views/library_list_view.h"

class CInputListView : public CLibraryListView {
public:
    CInputListView();
    void OnButtonDetailedView() override;
    // Removes the house's list entries, window rows and stored results before the house goes.
    void OnDeleteRecord(const std::string& idText) override;

    int viewType = 13;
};
