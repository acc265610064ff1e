#pragma once

// The Preferences dialog: unit system, window-area mode, the window data file and the DOE-2
// template, and the calculation prompts. It holds values only; CBaseView::OnPreferences fills
// it from the settings and copies the values back after OK.

#include "platform/template_dialog.h"

#include <string>

class CInputPref : public CTemplateDialog {
public:
    explicit CInputPref(QWidget* parent = nullptr);

    void SetUnitSystem(int system) { unitSystem = system; }
    int GetUnitSystem() const { return unitSystem; }

    int useGTCModel = 0;
    std::string windowDataPath;
    int showSourceEnergy = 0;
    float siteToSource = 0;
    int useCustomTemplate = 0;
    std::string customTemplatePath;
    int multicalcPrompt = 0;
    int showEntireBDLFile = 0;
    int windowAreaAsPercent = -1;

    // Bring each path box and its Browse button into line with its check box; the path box
    // then shows the stored path (the standard template, or nothing, while the box is clear).
    void UpdateTemplateControls();
    void UpdateWindowDataControls();

    void OnBrowseTemplate();
    void OnBrowseWindowData();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    int unitSystem = -1;
};
