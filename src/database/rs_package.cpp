/*
 * Binds the package columns to members and names the current database as the one to open.
 */
#include "database/rs_package.h"

#include "app/domvik_app.h"

CrsPackage::CrsPackage(CDbConnection* db) : CDomVikDaoRecordset(db) {
}

std::string CrsPackage::GetDefaultDBName() {
    return theApp.GetCurrentDbPath();
}

void CrsPackage::DoFieldExchange(CDbFieldExchange* fx) {
    DFX_Long(fx, "[ID]", ID);
    DFX_Text(fx, "[Name]", Name);
    DFX_Text(fx, "[Ceil]", Ceil);
    DFX_Text(fx, "[Wall]", Wall);
    DFX_Text(fx, "[Cslab]", Cslab);
    DFX_Text(fx, "[Cwall]", Cwall);
    DFX_Text(fx, "[Bwall]", Bwall);
    DFX_Text(fx, "[Bflr]", Bflr);
    DFX_Text(fx, "[Flr]", Flr);
    // A number among text columns: Window is an int32_t, so it needs DFX_Long where its neighbours
    // use DFX_Text.
    DFX_Long(fx, "[Window]", Window);
    DFX_Text(fx, "[Description]", Description);
    DFX_Bool(fx, "[Protected]", Protected);
}
