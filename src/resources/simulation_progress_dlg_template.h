#pragma once

// Dialog 148: the modeless status window of a calculation, a progress bar and Cancel.

#include "platform/dialog_template.h"

inline constexpr int IDD_SIMULATION_PROGRESS = 148;
inline constexpr int IDC_SIMULATION_PROGRESS_BAR = 1232;
inline constexpr int IDC_SIMULATION_PROGRESS_CANCEL = 1233;

inline constexpr DlgItem simulationProgressDlgItems[] = {
    // The placeholder of the progress bar.
    {IDC_SIMULATION_PROGRESS_BAR, DlgClass::Custom, "", 5, 5, 175, 15},
    {IDC_SIMULATION_PROGRESS_CANCEL, DlgClass::PushButton, "Cancel", 65, 30, 50, 14},
};

inline constexpr DlgTemplate simulationProgressDlgTemplate{IDD_SIMULATION_PROGRESS, "Status", 186,
                                                           51, simulationProgressDlgItems};
