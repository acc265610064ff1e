/*
 * Binds references to the members of one live form and forwards calls to its steps, so a test sees
 * and changes the form's actual state, never a copy. The form must outlive the probe.
 */
#pragma once

// The house form's inner state and steps, which only the form reaches itself: the tests' one way
// in, as references to the form's members and calls of its private steps.

#include "house/input_view.h"

class CInputViewProbe {
public:
    // Inside the initializers "form" names the parameter, not the member of the same name, which
    // is declared last and so bound last.
    explicit CInputViewProbe(CInputView& form)
        : houseRecordset(form.houseRecordset), resultsSheet(form.resultsSheet),
          wholeHousePage(form.wholeHousePage), annualEnergyPage(form.annualEnergyPage),
          energyCostPage(form.energyCostPage), peakEnergyPage(form.peakEnergyPage),
          valueEdited(form.valueEdited), northAreaEdited(form.northAreaEdited),
          lastAreaText(form.lastAreaText), resultsPageMode(form.resultsPageMode),
          calcResults(form.calcResults), windowU(form.windowU), windowSHGC(form.windowSHGC),
          windowAirLeakage(form.windowAirLeakage), sideDatabasePath(form.sideDatabasePath),
          gasRate(form.gasRate), electricRate(form.electricRate), form(form) {}

    // A reference to the pointer itself, so it follows when the form points to another recordset.
    CrsHouse*& houseRecordset;
    // The form remains the owner. Resetting the pointer through the probe destroys the form's own
    // object, as it does for calcResults below.
    std::unique_ptr<QTabWidget>& resultsSheet;
    CWholeHousePage& wholeHousePage;
    CWindowAnnualEnergyPage& annualEnergyPage;
    CWindowEnergyCostPage& energyCostPage;
    CWindowPeakEnergyPage& peakEnergyPage;
    bool& valueEdited;
    bool& northAreaEdited;
    std::array<std::string, 5>& lastAreaText;
    short& resultsPageMode;
    std::unique_ptr<CCalcResults>& calcResults;
    // Index 0 is North, then East, South, West and Skylight; the same holds for the two arrays
    // that follow.
    std::array<float, 5>& windowU;
    std::array<float, 5>& windowSHGC;
    std::array<float, 5>& windowAirLeakage;
    std::string& sideDatabasePath;
    float& gasRate;
    float& electricRate;

    // The forwarders call the handlers directly, without a signal from the control. A test
    // therefore sets up beforehand whatever state the handler reads.
    void FillHouseIdList() { form.FillHouseIdList(); }
    void ApplyTypeReadOnly() { form.ApplyTypeReadOnly(); }
    void ApplyWindowLock() { form.ApplyWindowLock(); }
    void UpdateTotalWindowArea() { form.UpdateTotalWindowArea(); }
    void OnButtonSetDefaults() { form.OnButtonSetDefaults(); }
    void OnSelchangeHouseId() { form.OnSelchangeHouseId(); }
    void OnSelchangeLocation() { form.OnSelchangeLocation(); }
    void OnSelchangeEnvelopePackage() { form.OnSelchangeEnvelopePackage(); }
    void OnSelchangeElectricRate() { form.OnSelchangeElectricRate(); }
    void OnSelchangeGasRate() { form.OnSelchangeGasRate(); }
    void OnChangeDescription() { form.OnChangeDescription(); }
    void OnSelchangeSkylightType() { form.OnSelchangeSkylightType(); }
    void OnButtonListView() { form.OnButtonListView(); }
    void OnDatabaseWindows() { form.OnDatabaseWindows(); }
    void OnUserInputWindows() { form.OnUserInputWindows(); }
    void OnBrowseWindowDatabase() { form.OnBrowseWindowDatabase(); }
    void SetModified() { form.SetModified(); }
    void OnSize(int type, int cx, int cy) { form.OnSize(type, cx, cy); }
    void AddWindowPages() { form.AddWindowPages(); }
    void RemoveWindowPages() { form.RemoveWindowPages(); }
    void FillWholeHousePage(const CCalcResults* results) { form.FillWholeHousePage(results); }
    void RedisplayResults(const CCalcResults* results) { form.RedisplayResults(results); }
    // Static, so the text can be tested without a form; the optional leaves room for a text that
    // yields no ID.
    static std::optional<int32_t> WindowIDFromType(const std::string& typeText) {
        return CInputView::WindowIDFromType(typeText);
    }

private:
    // Private, so that tests reach the form's inner state only through the names above.
    CInputView& form;
};
