#pragma once

// The gas rate detail view; the frame hands it the ID text and the rate, which the
// stored rate replaces when the record is shown. List View returns to the list on this record.

#include "views/library_detail_view.h"

#include <string>

class CGasRatesDetailView : public CLibraryDetailView {
public:
    CGasRatesDetailView();
    void ShowCurrentRecord() override;

    double rate = 0;

protected:
    void ShowList() override;
};
