/*
 * Moves the error text and run name between the dialog's fields and its controls, so a caller sets
 * both fields before opening it.
 */
#include "engine/sim_errors_dlg.h"

#include "engine/edit_lines.h"
#include "platform/data_exchange.h"
#include "resources/sim_errors_dlg_template.h"

CSimErrorsDlg::CSimErrorsDlg(QWidget* parent) : CTemplateDialog(simErrorsDlgTemplate, parent) {
}

bool CSimErrorsDlg::OnInitDialog() {
    CTemplateDialog::OnInitDialog();
    Control(IDOK)->setFocus();
    return false; // the focus is set
}

void CSimErrorsDlg::DoDataExchange(CDataExchange& dx) {
    // Loading shows a converted copy, so errorText keeps its own line ends until a save.
    std::string shown = dx.saveAndValidate ? std::string() : ToEditLines(errorText);
    dx.Text(IDC_SIM_ERRORS_TEXT, shown);
    if (dx.saveAndValidate)
        errorText = shown;
    dx.Text(IDC_SIM_ERRORS_RUN_NAME, runName);
}
