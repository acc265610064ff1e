#pragma once

#include "database/dom_vik_dao_recordset.h"

#include <cstdint>
#include <string>

// The table DOMVIK_House: houses. One member per column, filled from the current row.
class CrsHouse : public CDomVikDaoRecordset {
public:
    explicit CrsHouse(CDbConnection* db = nullptr);

    int32_t ID = 0;
    std::string Name;
    int32_t HouseTypeID = 0;
    int32_t EnvelopePackage = 0;
    int32_t FoundationType = 0;
    int32_t HVACSystemType = 0;
    float TotalFloorArea = 0;
    float TotalWindowArea = 0;
    int32_t ElecCostID = 0;
    float ElectCost = 0;
    int32_t GasCostID = 0;
    float GasCost = 0;
    std::string Description;
    int32_t LocationID = 0;
    std::string Template;
    bool WindowLock = false;
    int32_t Status = 0;

    std::string GetDefaultSQL() override { return "[DOMVIK_House]"; }
    // The main frame's current database path.
    std::string GetDefaultDBName() override;
    void DoFieldExchange(CDbFieldExchange* fx) override;
};
