#pragma once

// The simulation-error dialog, 146: shows the error text of a refused or failed calculation
// under the name of its run. Modal; its result is not used.
//     CSimErrorsDlg dlg;
//     dlg.runName = "12 My House";
//     dlg.errorText = calc.errorText;
//     dlg.DoModal();

#include "platform/template_dialog.h"

#include <string>

class CSimErrorsDlg : public CTemplateDialog {
public:
    explicit CSimErrorsDlg(QWidget* parent = nullptr);

    std::string errorText;
    std::string runName;

protected:
    // Gives the focus to Close, so that Enter or Space closes the box as they close a message.
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};
