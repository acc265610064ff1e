#pragma once

// The message log dialog, 149: shows the log under a title (empty: "Message"). Usually reached
// through ShowMessageLog (message_log.h).

#include "platform/template_dialog.h"

#include <string>

class CMessageLogDlg : public CTemplateDialog {
public:
    explicit CMessageLogDlg(QWidget* parent = nullptr);

    std::string logText;
    std::string title;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};
