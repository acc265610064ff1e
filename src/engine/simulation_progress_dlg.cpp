#include "engine/simulation_progress_dlg.h"

#include "app/res_string.h"
#include "resources/simulation_progress_dlg_template.h"

#include <QProgressBar>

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
    if (titleId > 0)
        setWindowTitle(QString::fromUtf8(LoadResString(static_cast<unsigned>(titleId))));
    show();
}

void CSimulationProgressDlg::SetRange(int min, int max) {
    progressCtrl->setRange(min, max);
}

void CSimulationProgressDlg::SetPos(int position) {
    progressCtrl->setValue(position);
}

void CSimulationProgressDlg::StepIt() {
    progressCtrl->setValue(progressCtrl->value() + 1);
}

void CSimulationProgressDlg::OnCancel() {
    cancelRequested = true;
}

void CSimulationProgressDlg::OnButtonCancel() {
    OnCancel();
}
