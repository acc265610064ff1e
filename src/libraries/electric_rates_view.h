#pragma once

// The electric rate list as far as the view switching needs it; Detailed View opens the
// detail view on the current row's ID and rate.

#include "views/library_list_view.h"

class CElectricRatesView : public CLibraryListView {
public:
    CElectricRatesView();
    void OnButtonDetailedView() override;
};
