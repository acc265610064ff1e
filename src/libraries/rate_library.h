#pragma once

// What tells the electricity rate library from the natural-gas rate library: the two are listed
// and edited alike, on their own forms and tables.

#include "app/main_frame.h"
#include "platform/dialog_template.h"

#include <string>

struct RateLibrary {
    const DlgTemplate& listForm;
    int gridId;
    const DlgTemplate& detailForm;
    int costId;
    const char* table;
    const char* costHeading;
    // The label of the cost on the detail form.
    const char* costLabel;
    // The unit of the cost, as the forms label it.
    const char* costUnit;
    // The window title of the list and the detail view.
    const char* caption;
    // How messages name one rate, before its ID ("Electric rate 3").
    const char* recordName;
    void (CMainFrame::*showList)(std::string id);
    void (CMainFrame::*showDetail)(std::string id, std::string rate);
};

extern const RateLibrary electricRateLibrary;
extern const RateLibrary gasRateLibrary;
