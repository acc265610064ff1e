#pragma once

#include "app/shown_number.h"
#include "engine/result_text.h"

// How the house form shows the numbers of the house row.
constexpr ShownNumber floorAreaShown{AREA_QUANTITY, -3};
constexpr ShownNumber rateShown{0, 3};
