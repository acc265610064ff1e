#pragma once

// The location detail view; the frame hands it the ID, name and weather-file texts, which
// the record's values replace when it is shown. List View returns to the list on this record.

#include "views/library_detail_view.h"

#include <string>

class CLocationsDetailView : public CLibraryDetailView {
public:
    CLocationsDetailView();
    void ShowCurrentRecord() override;

    std::string nameText;
    std::string weatherFileText;

protected:
    void ShowList() override;
};
