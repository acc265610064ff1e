/*
 * Shows the dialog application-modal without blocking, then delivers the events posted to it.
 */
#include "support/show_modal.h"

#include <QCoreApplication>
#include <QDialog>

void ShowModal(QDialog& dialog) {
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QCoreApplication::sendPostedEvents(&dialog);
}
