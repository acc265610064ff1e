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
    if (!SaveFirst("You must save your changes to view a report. Do you want to save changes?"))
        return;
    if (houseRecordset)
        houseRecordset->WriteReport(true);
}
