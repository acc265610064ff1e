/*
 * Lets the user type or browse for a database path, with databasePath as the one value that the
 * data exchange and the file dialog share.
 */
#include "libraries/import_dlg.h"

#include "platform/data_exchange.h"
#include "platform/prompt.h"
#include "resources/window_import_templates.h"

CImportDlg::CImportDlg(QWidget* parent) : CTemplateDialog(importDlgTemplate, parent) {
    ConnectClicked(IDC_BROWSE_WINDOW_DB, [this] { OnBrowse(); });
}

void CImportDlg::DoDataExchange(CDataExchange& dx) {
    CTemplateDialog::DoDataExchange(dx);
    dx.Text(IDC_IMPORT_DATABASE, databasePath);
}

void CImportDlg::OnBrowse() {
    FileRequest request;
    request.defaultExtension = "mdb";
    request.filters = CPrompt::ParseFilter("VESTRA6 Databases (*.mdb)|*.mdb||");
    // Cancelling returns no file, so the earlier path stays.
    if (const auto file = CPrompt::OpenFile(request))
        databasePath = file->string();
    UpdateData(false);
}
