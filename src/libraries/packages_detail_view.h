#pragma once

// The package detail view; the frame hands it the ID and name texts. List View returns to the list
// on this record.

#include "views/library_detail_view.h"

#include <string>

class CPackagesDetailView : public CLibraryDetailView {
public:
    CPackagesDetailView();

    std::string nameText;

protected:
    void ShowList() override;
};
