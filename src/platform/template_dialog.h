#pragma once

// The base of every modal dialog built from a dialog template.
//     class CMyDlg : public CTemplateDialog {
//     public:
//         CMyDlg() : CTemplateDialog(myTemplate) {
//             connect(Control<QPushButton>(IDC_BROWSE), &QPushButton::clicked, this,
//                     [this] { OnBrowse(); });              // the class's own handlers
//         }
//     protected:
//         bool OnInitDialog() override;                     // after the values are shown
//         void DoDataExchange(CDataExchange& dx) override;  // the fields, see data_exchange.h
//     };
//     CMyDlg dlg; if (dlg.DoModal() == IDOK) ...
// Button IDOK runs OnOK (save the fields, end with IDOK unless a value is refused); button
// IDCANCEL, the Escape key and the close box run OnCancel (end with IDCANCEL). DoModal goes
// through CPrompt, so a test's answerer runs the dialog instead of the user.

#include "platform/dialog_results.h"
#include "platform/dialog_template.h"
#include "platform/template_controls.h"

#include <QDialog>

class CDataExchange;

class CTemplateDialog : public QDialog {
public:
    explicit CTemplateDialog(const DlgTemplate& dialogTemplate, QWidget* parent = nullptr);

    // Initialises the dialog (OnInitDialog) and runs it modally; returns the end code.
    int DoModal();
    // Runs DoDataExchange towards the fields (true) or towards the controls (false); false
    // when a value was refused.
    bool UpdateData(bool saveAndValidate = true);
    // Ends a modal run with this code.
    void EndDialog(int code);

    QWidget* Control(int id) const { return controls.Get(id); }
    template <class T> T* Control(int id) const { return controls.Get<T>(id); }
    const CTemplateControls& Controls() const { return controls; }

    // Escape and the close box.
    void reject() override;

protected:
    // Shows the fields in the controls. Returns true (the focus is left to the platform).
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange& dx);
    virtual void OnOK();
    virtual void OnCancel();

private:
    CTemplateControls controls;
};
