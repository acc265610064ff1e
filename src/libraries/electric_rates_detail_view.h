#pragma once

// One electricity rate (table LOOKUP_ElectricRates) as a form.

#include "libraries/rates_detail_view.h"

class CElectricRatesDetailView : public CRatesDetailView {
public:
    CElectricRatesDetailView() : CRatesDetailView(electricRateLibrary) {}
};
