#pragma once

// The question box, dialog 174: Yes, No, Cancel and "Yes to All". Usually reached through
// AskYesNo (message_dialogs.h). End codes: IDOK for Yes, IDC_YES_NO_NO (3) for No,
// IDC_YES_NO_YES_TO_ALL (4) for "Yes to All", IDCANCEL for Cancel, Escape and the close box.
// A question shorter than 100 characters gets a box of 0.8 of the full height.

#include "platform/template_dialog.h"

#include <optional>
#include <string>

class QAbstractButton;

class CYesNoDlg : public CTemplateDialog {
public:
    explicit CYesNoDlg(QWidget* parent = nullptr);

    QAbstractButton* yesToAllButton;
    QAbstractButton* cancelButton;
    std::string text;
    bool showCancel = true;
    bool showYesToAll = false;
    std::optional<std::string> caption; // none leaves the title empty

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnNo();
    void OnYesToAll();
};
