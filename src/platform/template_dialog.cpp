#include "platform/template_dialog.h"

#include "platform/data_exchange.h"
#include "platform/prompt.h"

#include <QAbstractButton>

CTemplateDialog::CTemplateDialog(const DlgTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), controls(dialogTemplate, *this) {
    setWindowTitle(QString::fromUtf8(dialogTemplate.title ? dialogTemplate.title : ""));
    setFixedSize(controls.ClientSize());
    if (auto* ok = controls.Get<QAbstractButton>(IDOK))
        connect(ok, &QAbstractButton::clicked, this, [this] { OnOK(); });
    if (auto* cancel = controls.Get<QAbstractButton>(IDCANCEL))
        connect(cancel, &QAbstractButton::clicked, this, [this] { OnCancel(); });
}

int CTemplateDialog::DoModal() {
    OnInitDialog();
    return CPrompt::Exec(*this);
}

bool CTemplateDialog::UpdateData(bool saveAndValidate) {
    return CDataExchange::Run(controls, saveAndValidate,
                              [this](CDataExchange& dx) { DoDataExchange(dx); });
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

void CTemplateDialog::DoDataExchange(CDataExchange&) {
}

void CTemplateDialog::OnOK() {
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CTemplateDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
