#pragma once

// The numbers that end a message box or a dialog, and the IDs of the standard buttons of dialog
// templates (button 1 is OK, button 2 is Cancel). Callers compare results with these names:
//     if (CPrompt::AppMessageBox("Delete it?", MsgButtons::YesNo) == IDYES) ...
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
