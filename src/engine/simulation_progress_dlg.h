#pragma once

// The modeless status window of a calculation, dialog 148: a progress bar and a Cancel button.
// Cancel (the button, Escape or the close box) only sets cancelRequested; the window stays until
// the object goes.
//     CSimulationProgressDlg progress;
//     progress.Start(151, 0, houses);
//     for (...) { progress.SetPos(i); QCoreApplication::processEvents(); if
//     (progress.cancelRequested) break; }
// A calculation hands IsCancelRequested to the run (CCalcResults::cancelRequested), which serves
// the event loop while a DOE-2 program runs, so that Cancel stops the program at once. A caller
// that blocks instead calls PaintNow after each change.

#include "platform/template_dialog.h"

class QProgressBar;

class CSimulationProgressDlg : public CTemplateDialog {
public:
    explicit CSimulationProgressDlg(QWidget* parent = nullptr);

    // Sets the range, titles the window with string titleId when above 0 and shows it.
    void Start(int titleId, int min, int max);
    void SetRange(int min, int max);
    // Moves the bar; it paints in the event loop's next pass.
    void SetPos(int position);
    // Advances the bar by one.
    void StepIt();
    // Puts the window on screen as it stands now, for a caller that blocks before the event loop
    // runs again (a calculation on the user-interface thread); user input stays queued.
    void PaintNow();
    // Whether Cancel was pressed; the window stays open either way.
    bool IsCancelRequested() const { return cancelRequested; }

    QProgressBar* progressCtrl;
    bool cancelRequested = false;

protected:
    void OnCancel() override;

private:
    void OnButtonCancel();
};
