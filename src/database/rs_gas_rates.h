#pragma once

#include "database/dom_vik_dao_recordset.h"

#include <cstdint>
#include <string>

// The table LOOKUP_GasRates: utility rates for natural gas, dollars per 100,000 Btu. One member per
// column, filled from the current row.
class CrsGasRates : public CDomVikDaoRecordset {
public:
    explicit CrsGasRates(CDbConnection* db = nullptr);

    int32_t ID = 0;
    std::string Name;
    float Rate = 0;

    std::string GetDefaultSQL() override { return "[LOOKUP_GasRates]"; }
    // The main frame's current database path.
    std::string GetDefaultDBName() override;
    void DoFieldExchange(CDbFieldExchange* fx) override;
};
