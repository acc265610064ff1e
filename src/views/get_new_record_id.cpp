/*
 * Asks for a new record's ID: the start-up step puts the cursor in the ID edit, and one exchange
 * routine carries the members to the controls and back.
 */
#include "views/get_new_record_id.h"

#include "platform/data_exchange.h"
#include "resources/get_new_record_id_template.h"

#include <QLineEdit>

CGetNewRecordID::CGetNewRecordID(QWidget* parent)
    : CTemplateDialog(getNewRecordIdTemplate, parent) {
}

bool CGetNewRecordID::OnInitDialog() {
    CTemplateDialog::OnInitDialog();
    auto* edit = Control<QLineEdit>(IDC_NEW_RECORD_ID);
    edit->setFocus();
    edit->selectAll();
    return false; // the focus is set
}

void CGetNewRecordID::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_NEW_RECORD_ID, newId);
    // Range-checked on the way back only, so the initial 0 can still be shown.
    if (dx.saveAndValidate && (newId < 1 || newId > lastId))
        dx.Fail(IDC_NEW_RECORD_ID, "Please enter an integer between 1 and 999999999.");
    dx.Text(IDC_NEW_RECORD_LABEL, labelText);
    dx.Check(IDC_NEW_RECORD_OVERWRITE, overwrite);
    dx.Check(IDC_NEW_RECORD_AUTOINCREMENT, autoIncrement);
}
