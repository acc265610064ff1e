/*
 * Takes a dialog from set-up to its end code. DoModal fills the controls, then arms a flag that
 * the first showEvent consumes to queue OnShown on the event loop. The buttons and reject lead to
 * the virtual OnOK or OnCancel, which finish through EndDialog.
 */
#include "platform/template_dialog.h"

#include "platform/db_error_guard.h"
#include "platform/dialog_frame.h"
#include "platform/prompt.h"

#include <QAbstractButton>
#include <string>
#include <utility>

CTemplateDialog::CTemplateDialog(const DlgTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), CTemplateWindow(dialogTemplate, *this) {
    SetDialogFrame(*this);
    // A dialog without a title of its own carries the application's.
    const std::string title = dialogTemplate.title ? dialogTemplate.title : "";
    setWindowTitle(QString::fromStdString(title.empty() ? CPrompt::ApplicationTitle() : title));
    setFixedSize(Controls().ClientSize());
    if (Controls().Get<QAbstractButton>(IDOK))
        ConnectClicked(IDOK, [this] { OnOK(); });
    if (Controls().Get<QAbstractButton>(IDCANCEL))
        ConnectClicked(IDCANCEL, [this] { OnCancel(); });
}

int CTemplateDialog::DoModal() {
    OnInitDialog();
    shownWorkDue = true;
    const int code = CPrompt::Exec(*this);
    // If the run ended without showing the dialog, the flag is still set; cleared here, a later
    // plain show queues no OnShown.
    shownWorkDue = false;
    return code;
}

void CTemplateDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Read and cleared in one step, so hiding and showing again within one run does not queue
    // OnShown twice.
    if (!std::exchange(shownWorkDue, false))
        return;
    // Queued: the modal run's event loop takes it once the window is on screen and modal.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible())
                CDbErrorGuard::Run([this] { OnShown(); });
        },
        Qt::QueuedConnection);
}

void CTemplateDialog::EndDialog(int code) {
    done(code);
}

void CTemplateDialog::reject() {
    // QDialog's own reject would finish the dialog directly and bypass an overridden OnCancel.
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
