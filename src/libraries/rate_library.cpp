/*
 * Holds the two constant descriptions through which shared rate views serve both electricity and
 * gas: the forms, control IDs, table and labels, and the main frame methods that switch between
 * list and detail view.
 */
#include "libraries/rate_library.h"

#include "resources/view_forms.h"

// The values are matched to the members of RateLibrary by position. Several neighbours are plain
// strings, so swapping two of them would still compile.
const RateLibrary electricRateLibrary{electricRatesViewForm,
                                      IDC_ELECTRIC_RATES_GRID,
                                      electricRatesDetailViewForm,
                                      IDC_ELECTRIC_RATE_COST,
                                      "LOOKUP_ElectricRates",
                                      "Electric Cost ($/kWh)",
                                      "Electric Cost",
                                      "$/kWh",
                                      "Electric Rate Library",
                                      "Electric rate",
                                      &CMainFrame::ShowElectricRateLibrary,
                                      &CMainFrame::ShowElectricRateDetail};

// The unit stands in the heading as well as on its own; both must change together.
const RateLibrary gasRateLibrary{gasRatesViewForm,
                                 IDC_GAS_RATES_GRID,
                                 gasRatesDetailViewForm,
                                 IDC_GAS_RATE_COST,
                                 "LOOKUP_GasRates",
                                 "Gas Cost ($/Therm)",
                                 "Gas Cost",
                                 "$/Therm",
                                 "Gas Rate Library",
                                 "Gas rate",
                                 &CMainFrame::ShowGasRateLibrary,
                                 &CMainFrame::ShowGasRateDetail};
