#pragma once

#include "database/dom_vik_dao_recordset.h"

#include <cstdint>
#include <string>

// The table DOMVIK_Package: envelope packages. One member per column, filled from the current row.
class CrsPackage : public CDomVikDaoRecordset {
public:
    explicit CrsPackage(CDbConnection* db = nullptr);

    int32_t ID = 0;
    std::string Name;
    std::string Ceil;
    std::string Wall;
    std::string Cslab;
    std::string Cwall;
    std::string Bwall;
    std::string Bflr;
    std::string Flr;
    int32_t Window = 0;
    std::string Description;
    bool Protected = false;

    std::string GetDefaultSQL() override { return "[DOMVIK_Package]"; }
    // The main frame's current database path.
    std::string GetDefaultDBName() override;
    void DoFieldExchange(CDbFieldExchange* fx) override;
};
