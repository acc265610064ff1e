#pragma once

#include "database/dom_vik_dao_recordset.h"

#include <cstdint>
#include <string>

// The table LOOKUP_Foundation: foundation types. One member per column, filled from the current
// row.
class CrsFoundation : public CDomVikDaoRecordset {
public:
    explicit CrsFoundation(CDbConnection* db = nullptr);

    int32_t ID = 0;
    std::string Name;

    std::string GetDefaultSQL() override { return "[LOOKUP_Foundation]"; }
    // The main frame's current database path.
    std::string GetDefaultDBName() override;
    void DoFieldExchange(CDbFieldExchange* fx) override;
};
