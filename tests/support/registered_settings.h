#pragma once

// Records a settings file in the per-user registry under the test's XDG_CONFIG_HOME, as a
// finished first start does, so that start-up uses it without asking.
//     TempWorkplace work;
//     RegisterSettingsFile(work.WriteFile("config/KOVA/Settings/Domvik6.ini", "[Domvik]\n"));

#include <filesystem>

void RegisterSettingsFile(const std::filesystem::path& iniFile);
