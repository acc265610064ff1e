#pragma once

// What the detail views share until each gets its fields: the first update opens the view's
// connection and its table, positions on the record whose ID is idText, shows it and sets the
// title; the List View button asks the save question and hands idText back to the main frame.

#include "views/base_view.h"

#include <string>

class CLibraryDetailView : public CBaseView {
public:
    CLibraryDetailView(const DlgTemplate& form, std::string table, std::string caption);

    void OnInitialUpdate() override;
    // After the save question, asks the frame for the list on this record.
    void OnButtonListView();

    // The ID text of the record to show.
    std::string idText;

protected:
    virtual void ShowList() = 0;

private:
    std::string table;
    std::string caption;
};
