/*
 * Ties each column of a stored result to its member and supplies the application's current
 * database path as the default.
 */
#include "database/rs_results.h"

#include "app/domvik_app.h"

CrsResults::CrsResults(CDbConnection* db) : CDomVikDaoRecordset(db) {
}

std::string CrsResults::GetDefaultDBName() {
    return theApp.GetCurrentDbPath();
}

void CrsResults::DoFieldExchange(CDbFieldExchange* fx) {
    DFX_Long(fx, "[HouseID]", HouseID);
    DFX_Long(fx, "[Results_ID]", Results_ID);
    DFX_Long(fx, "[Results_Orientation]", Results_Orientation);
    DFX_Long(fx, "[Results_Type]", Results_Type);
    DFX_Text(fx, "[Results_Units]", Results_Units);
    // The REAL column holds a double, so the float member keeps about seven significant digits.
    DFX_Single(fx, "[Results]", Results);
}
