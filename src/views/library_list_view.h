#pragma once

// What the list views share until each gets its grid: the first update opens the view's
// connection and its rows, positions on the row whose ID equals startId and sets the title;
// the Detailed View button hands the current row's texts to the main frame.

#include "views/base_view.h"

#include <string>
#include <vector>

class CLibraryListView : public CBaseView {
public:
    // sql names the columns the list shows, the ID first; caption is the title.
    CLibraryListView(const DlgTemplate& form, int detailedViewButton, std::string sql,
                     std::string caption);

    void OnInitialUpdate() override;
    virtual void OnButtonDetailedView() = 0;

    // The ID text of the row to show first; empty for none.
    std::string startId;

protected:
    // The texts of the current row's first count columns; empty texts without a current row.
    std::vector<std::string> RowTexts(int count) const;

private:
    std::string sql;
    std::string caption;
};
