#pragma once

// The package list as far as the view switching needs it; Detailed View opens the
// detail view on the current row's ID, name and six constructions.

#include "views/library_list_view.h"

class CPackagesView : public CLibraryListView {
public:
    CPackagesView();
    void OnButtonDetailedView() override;
};
