#include "database/result_slot_fill.h"

#include "app/number_format.h"
#include "engine/calc_results.h"

void CResultSlotFill::Add(float value, const std::string& units) {
    if (Full())
        return;
    sum += value;
    // A row stored without results (0 and no unit) holds no value: the slot stays empty.
    const bool missing = value == 0 && units.empty();
    target.resultUnits[count] = units;
    target.resultValue[count] = missing ? std::string() : ShortestSingleText(value);
    ++count;
}

bool CResultSlotFill::Full() const {
    return count >= kResultSlotCount;
}
