/*
 * Binds the house type columns to members and names the current database; Stories is an int16_t
 * and therefore goes through DFX_Short, not DFX_Long.
 */
#include "database/rs_house_type.h"

#include "app/domvik_app.h"

CrsHouseType::CrsHouseType(CDbConnection* db) : CDomVikDaoRecordset(db) {
}

std::string CrsHouseType::GetDefaultDBName() {
    return theApp.GetCurrentDbPath();
}

void CrsHouseType::DoFieldExchange(CDbFieldExchange* fx) {
    DFX_Long(fx, "[ID]", ID);
    DFX_Short(fx, "[Stories]", Stories);
    DFX_Text(fx, "[Construction]", Construction);
    DFX_Text(fx, "[Vintage]", Vintage);
    DFX_Text(fx, "[Description]", Description);
}
