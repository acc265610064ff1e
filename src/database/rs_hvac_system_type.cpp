/*
 * Binds the ID and description of the HVAC system types to members and names the current database
 * for opening.
 */
#include "database/rs_hvac_system_type.h"

#include "app/domvik_app.h"

CrsHVACSystemType::CrsHVACSystemType(CDbConnection* db) : CDomVikDaoRecordset(db) {
}

std::string CrsHVACSystemType::GetDefaultDBName() {
    return theApp.GetCurrentDbPath();
}

void CrsHVACSystemType::DoFieldExchange(CDbFieldExchange* fx) {
    DFX_Long(fx, "[ID]", ID);
    DFX_Text(fx, "[Description]", Description);
}
