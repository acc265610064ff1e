#pragma once

// The stored inputs of a house as the batch read them to calculate it: its house row, without
// the Status and Template that a calculation writes, and its window rows. Read again inside the
// store's transaction, it tells whether the results still belong to the house in the file, which
// another program may have changed, or deleted and made anew under the same ID, meanwhile.
//     const std::optional<CHouseInputsStamp> calculated = CHouseInputsStamp::Read(db, 7);
//     ... the house is calculated ...
//     if (CHouseInputsStamp::Read(db, 7) == calculated) StoreResults();

#include "platform/db_value.h"

#include <optional>
#include <vector>

class CDbConnection;

class CHouseInputsStamp {
public:
    // The house's inputs as the file holds them now; nothing when it has no such house.
    static std::optional<CHouseInputsStamp> Read(CDbConnection& db, long long houseId);

    bool operator==(const CHouseInputsStamp&) const = default;

private:
    CHouseInputsStamp() = default;

    std::vector<CDbValue> values;
};
