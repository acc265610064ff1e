#pragma once

// The list of electricity rates (table LOOKUP_ElectricRates).

#include "libraries/rates_view.h"

class CElectricRatesView : public CRatesView {
public:
    CElectricRatesView() : CRatesView(electricRateLibrary) {}
};
