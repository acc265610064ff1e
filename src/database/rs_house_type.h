#pragma once

#include "database/dom_vik_dao_recordset.h"

#include <cstdint>
#include <string>

// The table LOOKUP_HouseType: house types. One member per column, filled from the current row.
class CrsHouseType : public CDomVikDaoRecordset {
public:
    explicit CrsHouseType(CDbConnection* db = nullptr);

    int32_t ID = 0;
    int16_t Stories = 0;
    std::string Construction;
    std::string Vintage;
    std::string Description;

    std::string GetDefaultSQL() override { return "[LOOKUP_HouseType]"; }
    // The main frame's current database path.
    std::string GetDefaultDBName() override;
    void DoFieldExchange(CDbFieldExchange* fx) override;
};
