#pragma once

// The list of natural-gas rates (table LOOKUP_GasRates).

#include "libraries/rates_view.h"

class CGasRatesView : public CRatesView {
public:
    CGasRatesView() : CRatesView(gasRateLibrary) {}
};
