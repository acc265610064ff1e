#pragma once

// The "Whole House" result page: the house's annual energy, energy per floor area, peak loads
// and costs. The house form fills the texts and shows them; the page itself reads nothing.

#include "platform/template_form.h"

#include <string>

class CWholeHousePage : public CTemplateForm {
public:
    CWholeHousePage();

    // Repaints the whole page at once; the sheet calls it when the page becomes current.
    void OnSetActive();

    std::string annualCooling;
    std::string annualHeating;
    std::string totalEnergy;
    std::string heatingPerArea;
    std::string coolingPerArea;
    std::string totalPerArea;
    std::string coolingCost;
    std::string heatingCost;
    std::string totalCost;
    std::string peakCooling;
    std::string peakHeating;
    // The floor area's unit label after "Annual Energy per ".
    std::string floorAreaUnits;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
