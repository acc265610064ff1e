#include "database/rs_house.h"
#include "house/house_report.h"
#include "house/input_view.h"
#include "platform/prompt.h"

void CInputView::OnReport() {
    if (!calcResults || !calcResults->resultsCurrent) {
        CPrompt::AppMessageBox(kResultsNotCurrentText);
        return;
    }
    // The report shows the house as stored: the form's edits are saved first or not at all.
    if (recordModified) {
        if (AskSaveChanges("You must save your changes to view a report. Do you want to save "
                           "changes?") != IDYES)
            return;
        SaveRecord();
        // A refused value keeps the record modified; the stored house is not the one on show.
        if (recordModified)
            return;
    }
    if (houseRecordset)
        houseRecordset->WriteReport(true);
}
