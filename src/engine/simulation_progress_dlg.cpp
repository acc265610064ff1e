#include "engine/simulation_progress_dlg.h"

#include "app/res_string.h"
#include "resources/simulation_progress_dlg_template.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QThread>
#include <QWindow>

CSimulationProgressDlg::CSimulationProgressDlg(QWidget* parent)
    : CTemplateDialog(simulationProgressDlgTemplate, parent) {
    setModal(false);
    QWidget* placeholder = Control(IDC_SIMULATION_PROGRESS_BAR);
    progressCtrl = new QProgressBar(this);
    progressCtrl->setGeometry(placeholder->geometry());
    progressCtrl->setTextVisible(false);
    placeholder->hide();
    ConnectClicked(IDC_SIMULATION_PROGRESS_CANCEL, [this] { OnButtonCancel(); });
}

void CSimulationProgressDlg::Start(int titleId, int min, int max) {
    SetRange(min, max);
    // A new bar stands at its low end, so that the first step shows.
    SetPos(min);
    if (titleId > 0)
        setWindowTitle(QString::fromUtf8(LoadResString(static_cast<unsigned>(titleId))));
    show();
}

void CSimulationProgressDlg::SetRange(int min, int max) {
    progressCtrl->setRange(min, max);
}

void CSimulationProgressDlg::SetPos(int position) {
    // The bar paints in the event loop's next pass, which the run serves, instead of at once
    // (as a progress bar does when its percentage changes) while the calculation waits.
    progressCtrl->setUpdatesEnabled(false);
    progressCtrl->setValue(position);
    progressCtrl->setUpdatesEnabled(true);
}

void CSimulationProgressDlg::StepIt() {
    SetPos(progressCtrl->value() + 1);
}

void CSimulationProgressDlg::PaintNow() {
    // The window system maps a new window in its own time; wait for that, briefly, so the window
    // is not left blank while its caller blocks.
    constexpr int exposeWaitMs = 500;
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < exposeWaitMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
    }
    repaint();
    // Hands the painting to the window system before the caller blocks.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CSimulationProgressDlg::OnCancel() {
    cancelRequested = true;
}

void CSimulationProgressDlg::OnButtonCancel() {
    OnCancel();
}
