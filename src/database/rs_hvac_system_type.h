#pragma once

#include "database/dom_vik_dao_recordset.h"

#include <cstdint>
#include <string>

// The table LOOKUP_HVACSystemType: HVAC system types. One member per column, filled from the
// current row.
class CrsHVACSystemType : public CDomVikDaoRecordset {
public:
    explicit CrsHVACSystemType(CDbConnection* db = nullptr);

    int32_t ID = 0;
    std::string Description;

    std::string GetDefaultSQL() override { return "[LOOKUP_HVACSystemType]"; }
    // The main frame's current database path.
    std::string GetDefaultDBName() override;
    void DoFieldExchange(CDbFieldExchange* fx) override;
};
