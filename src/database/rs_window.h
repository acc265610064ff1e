#pragma once

#include "database/dom_vik_dao_recordset.h"

#include <cstdint>
#include <string>

// The table LOOKUP_Window: window types. One member per column, filled from the current row.
class CrsWindow : public CDomVikDaoRecordset {
public:
    explicit CrsWindow(CDbConnection* db = nullptr);

    int32_t ID = 0;
    std::string Name;
    float Ufactor = 0;
    float SHGC = 0;
    float Area = 0;
    float Width = 0;
    float Height = 0;
    bool Protected = false;
    float Infiltration = 0;
    std::string Source;

    std::string GetDefaultSQL() override { return "[LOOKUP_Window]"; }
    // The main frame's current database path.
    std::string GetDefaultDBName() override;
    void DoFieldExchange(CDbFieldExchange* fx) override;

    // Window type IDs 1 to 12 are the DOE-2 simulation's own: no library window may take one.
    static bool IsReservedId(long id) { return id >= 1 && id < firstFreeId; }
    // The first ID a new library window is given.
    static constexpr long firstFreeId = 13;
};
