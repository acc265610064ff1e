#pragma once

// The windows list as far as the view switching needs it; Detailed View opens the
// detail view on the current row's ID.

#include "views/library_list_view.h"

class CWindowsView : public CLibraryListView {
public:
    CWindowsView();
    void OnButtonDetailedView() override;
};
