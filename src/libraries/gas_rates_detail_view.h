#pragma once

// One natural-gas rate (table LOOKUP_GasRates) as a form.

#include "libraries/rates_detail_view.h"

class CGasRatesDetailView : public CRatesDetailView {
public:
    CGasRatesDetailView() : CRatesDetailView(gasRateLibrary) {}
};
