#pragma once

// The location list as far as the view switching needs it; Detailed View opens the
// detail view on the current row's ID, city name and climate zone.

#include "views/library_list_view.h"

class CLocationsView : public CLibraryListView {
public:
    CLocationsView();
    void OnButtonDetailedView() override;
};
