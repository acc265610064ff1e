#pragma once

// The window library's list: one grid row per window type of LOOKUP_Window, values shown in the
// display units. From here the user opens a window in the detail view, copies and deletes
// windows and finds a row.

#include "grid/my_cug.h"
#include "views/library_list_view.h"

#include <string>

struct CV5Window;

class CWindowsView : public CLibraryListView {
public:
    CWindowsView();

    // Opens the view's connection when it is closed, sets the grid up and fills it, and makes
    // the row of selectedId current. Run again after a change of database or display units.
    void OnInitialUpdate() override;
    void RefreshView() override;
    void QueryTable() override;
    // Writes a copy of window oldId as newId: every column as stored, unprotected.
    void CopyRecord(long oldId, long newId) override;

    void OnButtonDetailedView() override;
    // Imports windows of a companion window database chosen by the user, all in one
    // transaction: a failure leaves the library as it was, and says so.
    void OnButtonImport();
    // Inserts one window under newId; a taken ID is replaced after the user's consent, or another
    // ID is asked for, as it is after a protected window (outside developer mode), which stays.
    // False when the window is not imported: Cancel at the question, or no ID given.
    bool ImportWindow(std::string newId, const CV5Window& window, const std::string& source,
                      bool* overwrite, bool* autoIncrement);
    // The largest window ID plus one, at least the first ID the simulation leaves free; past the
    // ID question's range the lowest free one. Empty, after telling the user, when none is free.
    std::string GetNextWindowID();
    void InitGrid();

    MyCug grid;
    // The ID text of the row made current after every load; empty for none.
    std::string selectedId;
};
