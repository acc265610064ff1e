/*
 * Shows a message in a box: the members are filled first, then the caption is applied as the
 * dialog initialises and the data exchange carries the text.
 */
#include "app/ok_dlg.h"

#include "app/message_dialogs.h"
#include "platform/data_exchange.h"
#include "resources/ok_dlg_template.h"

COKDlg::COKDlg(bool modeless, QWidget* parent)
    : CTemplateDialog(okDlgTemplate, parent), modeless(modeless) {
    // Modality is set here once, while OnOK reads the public flag at each press, so the two must
    // stay in step.
    setModal(!modeless);
}

bool COKDlg::OnInitDialog() {
    CTemplateDialog::OnInitDialog();
    if (caption)
        setWindowTitle(QString::fromStdString(*caption));
    return true;
}

void COKDlg::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_OK_DLG_TEXT, text);
}

void COKDlg::OnOK() {
    if (modeless)
        hide();
    else
        CTemplateDialog::OnOK();
}

void ShowInfoMessage(const std::string& text, const std::optional<std::string>& caption) {
    COKDlg dlg;
    dlg.text = text;
    dlg.caption = caption;
    dlg.DoModal();
}
