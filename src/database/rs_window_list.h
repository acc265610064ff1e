#pragma once

#include "database/dom_vik_list_dao_recordset.h"

#include <cstdint>
#include <string>

// The table DOMVIK_WindowList: window groups of the houses, five per house. One member per column,
// filled from the current row.
class CrsWindowList : public CDomVikListDaoRecordset {
public:
    explicit CrsWindowList(CDbConnection* db = nullptr);

    int32_t HouseID = 0;
    int16_t iWindow = 0;
    int32_t WindowID = 0;
    std::string Orientation;
    float Area = 0;
    float Ufactor = 0;
    float SHGC = 0;
    float Infiltration = 0;
    int32_t SolarGainControl = 0;

    std::string GetDefaultSQL() override { return "[DOMVIK_WindowList]"; }
    // The main frame's current database path.
    std::string GetDefaultDBName() override;
    void DoFieldExchange(CDbFieldExchange* fx) override;
};
