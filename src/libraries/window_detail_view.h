#pragma once

// The window detail view; the frame hands it the ID text. List View returns to the list on this
// record.

#include "views/library_detail_view.h"

#include <string>

class CWindowDetailView : public CLibraryDetailView {
public:
    CWindowDetailView();

protected:
    void ShowList() override;
};
