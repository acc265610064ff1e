#pragma once

#include <string>

// The program's preferences, loaded from the settings file's section "Domvik" at start-up and
// mostly saved on exit. One process-wide instance, theSettings.
class CAppSettings {
public:
    std::string currencySymbol;
    std::string windowDataPath;
    bool useGTCModel = false;
    float siteToSource = 0;
    bool showSourceEnergy = false;
    bool useCustomTemplate = false;
    std::string customTemplatePath;
    std::string standardTemplatePath;
    bool multicalcPrompt = false;
    bool showEntireBDLFile = false;
    bool windowAreaAsPercent = false;
    std::string doe2Directory;
    // How long one DOE-2 program may run before it is stopped and its run fails, in minutes.
    float runTimeLimitMinutes = 30;
};

extern CAppSettings theSettings;

// 0 for IP units, 1 for SI units.
extern int unitSystem;
