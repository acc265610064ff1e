/*
 * Asks a question in a modal box and reduces its end code to 1 for yes, 0 for no and -1 for
 * everything else. AskYesNo fills the dialog's fields before DoModal, because OnInitDialog uses
 * them to set the height, buttons and title. "Yes to All" sets a flag that outlives the dialog, so
 * later questions offering that button return 1 unshown.
 */
#include "app/yes_no_dlg.h"

#include "app/message_dialogs.h"
#include "platform/data_exchange.h"
#include "resources/yes_no_dlg_template.h"

#include <QAbstractButton>

namespace {
bool yesToAllActive = false;
}

CYesNoDlg::CYesNoDlg(QWidget* parent)
    : CTemplateDialog(yesNoDlgTemplate, parent),
      yesToAllButton(Control<QAbstractButton>(IDC_YES_NO_YES_TO_ALL)),
      cancelButton(Control<QAbstractButton>(IDCANCEL)) {
    ConnectClicked(IDC_YES_NO_NO, [this] { OnNo(); });
    ConnectClicked(IDC_YES_NO_YES_TO_ALL, [this] { OnYesToAll(); });
}

bool CYesNoDlg::OnInitDialog() {
    CTemplateDialog::OnInitDialog();
    if (QString::fromStdString(text).size() < 100) {
        const QRect window = frameGeometry();
        const int bottom = static_cast<int>(window.top() + 0.8 * window.height());
        // setFixedHeight excludes the window frame, so its share is taken off: a frame of 300
        // around a client height of 270 becomes 240 around 210.
        const int decoration = window.height() - height();
        setFixedHeight(bottom - window.top() - decoration);
    }
    cancelButton->setVisible(showCancel);
    yesToAllButton->setVisible(showYesToAll);
    if (caption)
        setWindowTitle(QString::fromStdString(*caption));
    return true;
}

void CYesNoDlg::DoDataExchange(CDataExchange& dx) {
    dx.Text(IDC_YES_NO_TEXT, text);
}

void CYesNoDlg::OnNo() {
    EndDialog(IDC_YES_NO_NO);
}

void CYesNoDlg::OnYesToAll() {
    yesToAllActive = true;
    EndDialog(IDC_YES_NO_YES_TO_ALL);
}

int AskYesNo(const std::string& text, bool showCancel, bool allowYesToAll,
             const std::optional<std::string>& caption) {
    if (allowYesToAll && yesToAllActive)
        return 1;
    // A question without the button ends the series, so the next one offering it is shown again.
    if (!allowYesToAll)
        yesToAllActive = false;
    CYesNoDlg dlg;
    dlg.text = text;
    dlg.showCancel = showCancel;
    dlg.caption = caption;
    dlg.showYesToAll = allowYesToAll;
    switch (dlg.DoModal()) {
    case IDOK:
        return 1;
    case IDC_YES_NO_NO:
        return 0;
    case IDC_YES_NO_YES_TO_ALL:
        return 1;
    default:
        return -1;
    }
}

// Needed before a new series of questions, which an earlier "Yes to All" would otherwise answer.
void ResetYesToAll() {
    yesToAllActive = false;
}
