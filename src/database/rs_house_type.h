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

    // Whether a house type is an existing construction: the simulation sizes such a house with
    // its package's sizing window, and its location proposes its package for existing houses.
    // The simulation's template knows the house types by their IDs, so the ID decides, whatever
    // the row's Vintage text says.
    static bool IsExistingConstruction(int32_t id) {
        return id == 2 || id == 3 || id == 6 || id == 7;
    }

    std::string GetDefaultSQL() override { return "[LOOKUP_HouseType]"; }
    // The main frame's current database path.
    std::string GetDefaultDBName() override;
    void DoFieldExchange(CDbFieldExchange* fx) override;
};
