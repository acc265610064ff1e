#include "database/rs_house.h"

#include "app/number_format.h"
#include "app/sql_literals.h"
#include "database/result_slot_fill.h"
#include "database/rs_results.h"
#include "platform/db_exception.h"

#include <optional>

namespace {

// The house ID of a text, blanks around it allowed. Anything else is refused, so that the text
// never becomes part of the search criterion.
int32_t HouseIdOfText(const std::string& text) {
    if (const std::optional<long> id = ParseWholeNumber(text))
        return static_cast<int32_t>(*id);
    throw CDbException("Not a house ID: \"" + text + "\".");
}

} // namespace

int CrsHouse::LoadResults(const std::string& houseId, CCalcResults* results, bool* current) {
    const std::string criterion = "HouseID=" + SqlLong(HouseIdOfText(houseId), false);
    if (current)
        *current = true;

    // The rows of the table come in the order of insertion, which the writers keep in slot
    // order; rows beyond the last slot are not read.
    CrsResults resultsRS;
    resultsRS.Open();
    CResultSlotFill slots(*results);
    for (bool found = resultsRS.FindFirst(criterion); found;
         found = !slots.Full() && resultsRS.FindNext(criterion))
        slots.Add(resultsRS.Results, resultsRS.Results_Units);
    if (current && !slots.Current())
        *current = false;
    return slots.Count();
}

bool CrsHouse::IsNonStandardTemplate() const {
    return (Status & 1) == 0;
}
