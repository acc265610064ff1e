#pragma once

// The information box, dialog 173: a message and one OK button. Usually reached through
// ShowInfoMessage (message_dialogs.h). A modeless box hides on OK and can be shown again.

#include "platform/template_dialog.h"

#include <optional>
#include <string>

class COKDlg : public CTemplateDialog {
public:
    explicit COKDlg(bool modeless = false, QWidget* parent = nullptr);

    std::string text;
    bool modeless;
    std::optional<std::string> caption; // none keeps the title "Information"

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
};
