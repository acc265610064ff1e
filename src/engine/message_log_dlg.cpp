/*
 * Shows the process-wide log in a modal dialog and empties it after the dialog returns. An empty
 * log opens no dialog. The title and text must be set before DoModal, because they are read while
 * the dialog is being set up.
 */
#include "engine/message_log_dlg.h"

#include "engine/edit_lines.h"
#include "engine/message_log.h"
#include "platform/data_exchange.h"
#include "resources/message_log_dlg_template.h"

CMessageLogDlg::CMessageLogDlg(QWidget* parent) : CTemplateDialog(messageLogDlgTemplate, parent) {
}

bool CMessageLogDlg::OnInitDialog() {
    CTemplateDialog::OnInitDialog();
    if (!title.empty())
        setWindowTitle(QString::fromStdString(title));
    return true;
}

void CMessageLogDlg::DoDataExchange(CDataExchange& dx) {
    // Saving reads the control back into logText, but ShowMessageLog doesn't use that copy.
    std::string shown = dx.saveAndValidate ? std::string() : ToEditLines(logText);
    dx.Text(IDC_MESSAGE_LOG_TEXT, shown);
    if (dx.saveAndValidate)
        logText = shown;
}

void ShowMessageLog(std::string title) {
    if (messageLogText.empty())
        return;
    CMessageLogDlg dlg;
    dlg.title = std::move(title);
    dlg.logText = messageLogText;
    dlg.DoModal();
    ClearMessageLog();
}
