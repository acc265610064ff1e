#pragma once

// Dialog 149: the message log.

#include "platform/dialog_results.h"
#include "platform/dialog_template.h"

inline constexpr int IDD_MESSAGE_LOG = 149;
inline constexpr int IDC_MESSAGE_LOG_TEXT = 1225;

inline constexpr DlgItem messageLogDlgItems[] = {
    // Read-only: the log is a report, and Enter in it closes the dialog.
    {IDC_MESSAGE_LOG_TEXT, DlgClass::Edit, "", 5, 5, 295, 155,
     DlgStyle::Multiline | DlgStyle::ReadOnly},
    {IDOK, DlgClass::PushButton, "OK", 128, 175, 50, 14, DlgStyle::DefaultButton},
};

inline constexpr DlgTemplate messageLogDlgTemplate{IDD_MESSAGE_LOG, "Message", 307, 191,
                                                   messageLogDlgItems};
