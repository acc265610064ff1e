#include "database/result_slot_fill.h"

#include "app/number_format.h"
#include "engine/calc_results.h"

void CResultSlotFill::Add(float value, const std::string& units) {
    if (Full())
        return;
    sum += value;
    target.resultUnits[count] = units;
    target.resultValue[count] = FormatFixed(value, 10);
    ++count;
}

bool CResultSlotFill::Full() const {
    return count >= kResultSlotCount;
}
