/*
 * Binds the foundation columns and replaces the base class's default database path with that of
 * the current database.
 */
#include "database/rs_foundation.h"

#include "app/domvik_app.h"

CrsFoundation::CrsFoundation(CDbConnection* db) : CDomVikDaoRecordset(db) {
}

std::string CrsFoundation::GetDefaultDBName() {
    return theApp.GetCurrentDbPath();
}

void CrsFoundation::DoFieldExchange(CDbFieldExchange* fx) {
    DFX_Long(fx, "[ID]", ID);
    DFX_Text(fx, "[Name]", Name);
}
