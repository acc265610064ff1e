#pragma once

// The results list as far as the view switching needs it: the houses that have stored results,
// for the list "All". Detailed View opens the house form on the current row.

#include "views/library_list_view.h"

class CInputResultsView : public CLibraryListView {
public:
    CInputResultsView();
    void OnButtonDetailedView() override;

    int viewType = 7;
};
