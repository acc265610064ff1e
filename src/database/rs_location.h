#pragma once

#include "database/dom_vik_dao_recordset.h"

#include <cstdint>
#include <string>

// The table LOOKUP_Location: locations. One member per column, filled from the current row.
class CrsLocation : public CDomVikDaoRecordset {
public:
    explicit CrsLocation(CDbConnection* db = nullptr);

    int32_t ID = 0;
    std::string CityName;
    std::string WeatherFile;
    int32_t ClimateZone = 0;
    int32_t ExistingPackage = 0;
    int32_t NewPackage = 0;
    int32_t DefaultFoundation = 0;
    bool Protected = false;

    std::string GetDefaultSQL() override { return "[LOOKUP_Location]"; }
    // The main frame's current database path.
    std::string GetDefaultDBName() override;
    void DoFieldExchange(CDbFieldExchange* fx) override;
};
