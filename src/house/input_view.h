#pragma once

// The house form, the program's first view. For now it does what start-up and the view
// switching need of it: its first update opens the database named by the main frame's currentDb
// on the view's own connection, or asks the user for one and ends the program when none can be
// opened. The frame hands it the house to show and the list the user came from.

#include "views/base_view.h"

#include <string>

class CInputView : public CBaseView {
public:
    CInputView();

    // Opens the database; when the file is missing asks for another one. Ends the process with
    // exit code 1 when none is chosen or the file will not open.
    void OnInitialUpdate() override;

    // The ID text of the house to show (empty: the first house).
    std::string houseIdText;
    int resultsListFlag = 0;
    // The list the form was opened from: 0 the house list, 7 the results list.
    int originViewType = 0;
    std::string resultsListName;
};
