#pragma once

// The house list as far as the view switching needs it. viewType is the list the house form
// returns to (0 the house list, 7 the results list); Detailed View opens the house form on the
// current row.

#include "views/library_list_view.h"

class CInputListView : public CLibraryListView {
public:
    CInputListView();
    void OnButtonDetailedView() override;

    int viewType = 13;
};
