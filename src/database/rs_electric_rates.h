#pragma once

#include "database/dom_vik_dao_recordset.h"

#include <cstdint>
#include <string>

// The table LOOKUP_ElectricRates: utility rates for electricity, $/kWh. One member per column,
// filled from the current row.
class CrsElectricRates : public CDomVikDaoRecordset {
public:
    explicit CrsElectricRates(CDbConnection* db = nullptr);

    int32_t ID = 0;
    std::string Name;
    float Rate = 0;

    std::string GetDefaultSQL() override { return "[LOOKUP_ElectricRates]"; }
    // The main frame's current database path.
    std::string GetDefaultDBName() override;
    void DoFieldExchange(CDbFieldExchange* fx) override;
};
