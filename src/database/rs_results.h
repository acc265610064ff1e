#pragma once

#include "database/dom_vik_dao_recordset.h"

#include <cstdint>
#include <string>

// The table DOMVIK_Results: stored results of the houses, in the order in which they were written.
// One member per column, filled from the current row.
class CrsResults : public CDomVikDaoRecordset {
public:
    explicit CrsResults(CDbConnection* db = nullptr);

    int32_t HouseID = 0;
    int32_t Results_ID = 0;
    int32_t Results_Orientation = 0;
    int32_t Results_Type = 0;
    std::string Results_Units;
    float Results = 0;

    std::string GetDefaultSQL() override { return "[DOMVIK_Results]"; }
    // The main frame's current database path.
    std::string GetDefaultDBName() override;
    void DoFieldExchange(CDbFieldExchange* fx) override;
};
