#include "platform/template_dialog.h"

#include "platform/prompt.h"

#include <QAbstractButton>

CTemplateDialog::CTemplateDialog(const DlgTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), CTemplateWindow(dialogTemplate, *this) {
    setWindowTitle(QString::fromUtf8(dialogTemplate.title ? dialogTemplate.title : ""));
    setFixedSize(Controls().ClientSize());
    if (Controls().Get<QAbstractButton>(IDOK))
        ConnectClicked(IDOK, [this] { OnOK(); });
    if (Controls().Get<QAbstractButton>(IDCANCEL))
        ConnectClicked(IDCANCEL, [this] { OnCancel(); });
}

int CTemplateDialog::DoModal() {
    OnInitDialog();
    return CPrompt::Exec(*this);
}

void CTemplateDialog::EndDialog(int code) {
    done(code);
}

void CTemplateDialog::reject() {
    OnCancel();
}

bool CTemplateDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CTemplateDialog::OnOK() {
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CTemplateDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
