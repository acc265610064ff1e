#pragma once

// The location library as a list: one row per location with its climate zone, packages and
// default foundation by name and its weather file. From it a location is opened in its detail
// view, copied to new IDs or deleted; Delete is disabled on a protected location outside
// developer mode.

#include "grid/my_cug.h"
#include "views/library_list_view.h"

#include <functional>
#include <string>

// The list's grid, which also tells when a heading click has sorted its rows anew.
class CLocationGrid : public MyCug {
public:
    void NotifyTopHeadingLeftClick(int col, long row, bool down, CRect* rect, QPoint* point,
                                   bool handled) override;

    std::function<void()> onSorted;
};

class CLocationsView : public CLibraryListView {
public:
    CLocationsView();

    void OnInitialUpdate() override;
    void InitGrid();
    void QueryTable() override;
    void CopyRecord(long oldId, long newId) override;
    // Hands the current row's ID, city name and weather file to the detail view.
    void OnButtonDetailedView() override;

    CLocationGrid grid;
    // The ID of the row to make current after the first fill; empty for none.
    std::string startIdText;
};
