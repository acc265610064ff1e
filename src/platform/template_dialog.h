#pragma once

// The base of every modal dialog built from a dialog template.
//     class CMyDlg : public CTemplateDialog {
//     public:
//         CMyDlg() : CTemplateDialog(myTemplate) {
//             ConnectClicked(IDC_BROWSE, [this] { OnBrowse(); }); // see template_window.h
//         }
//     protected:
//         bool OnInitDialog() override;                     // after the values are shown
//         void OnShown() override;                          // once on screen and modal
//         void DoDataExchange(CDataExchange& dx) override;  // the fields, see data_exchange.h
//     };
//     CMyDlg dlg; if (dlg.DoModal() == IDOK) ...
// Button IDOK runs OnOK (save the fields, end with IDOK unless a value is refused); button
// IDCANCEL, the Escape key and the close box run OnCancel (end with IDCANCEL). DoModal goes
// through CPrompt, so a test's answerer runs the dialog instead of the user.
// The set-up (the constructor and OnInitDialog) runs before the dialog is shown and must not wait
// on anything that serves the event loop, such as a child program: a request that the loop took
// then would meet a half-built window. Such work goes in OnShown.

#include "platform/dialog_results.h"
#include "platform/dialog_template.h"
#include "platform/template_window.h"

#include <QDialog>

class CTemplateDialog : public QDialog, public CTemplateWindow {
public:
    explicit CTemplateDialog(const DlgTemplate& dialogTemplate, QWidget* parent = nullptr);

    // Initialises the dialog (OnInitDialog) and runs it modally; returns the end code.
    int DoModal();
    // Ends a modal run with this code.
    void EndDialog(int code);

    // Escape and the close box.
    void reject() override;

protected:
    // Shows the fields in the controls. Returns true (the focus is left to the platform).
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Work that needs the dialog on screen and modal, such as a file read by a child program:
    // run once per DoModal, from the dialog's own event loop after it was first shown, and
    // skipped when the dialog has ended by then. Nothing by default.
    virtual void OnShown() {}

    void showEvent(QShowEvent* event) override;

private:
    // Set by DoModal until the dialog's showing has queued OnShown.
    bool shownWorkDue = false;
};
